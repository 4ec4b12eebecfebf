# A read the firmware refuses with a code that answers nothing at that read
# (0x0114 "Out of memory") is a failed read: the field is shown as unread,
# the read is said on standard error once for its object, and the listing
# ends with status 1. A refused temperature is no 0C(32F) reading, a refused
# identify no "Identify fan is not supported.", and a slot whose status was
# refused leaves the enclosure's drive count unread rather than counting a
# drive. Each refusal fires once: the last listing reads everything.
machine: refused-reads.json

$ qv_cli_sim /e0/temp0 show
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             -               Off             
|
! Error: Cannot read /c0/e0/temp0.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim /e1/fan1 show identify
| /c1/e1/fan1 Identify status = -
|
! Error: Cannot read /c1/e1/fan1.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    2         1        0       0       3       2      -        
| c1    QV-HR6024    2         1        0       0       3       2      -        
| c2    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c2/e2        2      -       2     1        1        
| e0            2      1       2     1        1        
| e1            2      1       2     1        1        
|
! Error: Cannot read /c2/e2/slot1.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    2         1        0       0       3       2      -        
| c1    QV-HR6024    2         1        0       0       3       2      -        
| c2    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c2/e2        2      1       2     1        1        
| e0            2      1       2     1        1        
| e1            2      1       2     1        1        
|
exit 0
