# SES targets are found by the controller's enclosure kinds: when the kind
# list cannot be read, a controller speaking SES (c0 of family 6, c1 of
# family 8) lists no enclosure, and every command that discovers the
# enclosures says so on standard error, naming the controller, once each;
# the enclosure listing, short of them, ends with status 1, and a command on
# one of its enclosures ends with that controller's notice, said once, the
# others' told before it. SAF-TE does
# not use the kinds: c2's and c3's enclosures are listed and answer, and
# nothing is said of them.
machine: list-fails-kinds.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    2         2        0       0       3       2      -        
| c1    QV-OS8008i   2         2        0       0       3       2      -        
| c2    QV-HR6024    2         2        0       0       3       2      -        
| c3    QV-OS8008i   2         2        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e3        2      1       1     1        1        
| e2            2      1       1     1        1        
|
! Error: Cannot list the enclosures of /c0.
! (0x03:0x010B): Parameter table does not exist 
!
! Error: Cannot list the enclosures of /c1.
! (0x03:0x010B): Parameter table does not exist 
!
exit 1

$ qv_cli_sim /e0 show
! Error: Cannot list the enclosures of /c1.
! (0x03:0x010B): Parameter table does not exist 
!
! Error: Cannot list the enclosures of /c0.
! (0x03:0x010B): Parameter table does not exist 
!
!
exit 1

$ qv_cli_sim /c1/e1 show
! Error: Cannot list the enclosures of /c0.
! (0x03:0x010B): Parameter table does not exist 
!
! Error: Cannot list the enclosures of /c1.
! (0x03:0x010B): Parameter table does not exist 
!
!
exit 1

$ qv_cli_sim /c1/e1/slot0 set identify=on
! Error: Cannot list the enclosures of /c0.
! (0x03:0x010B): Parameter table does not exist 
!
! Error: Cannot list the enclosures of /c1.
! (0x03:0x010B): Parameter table does not exist 
!
!
exit 1

$ qv_cli_sim /c3/e3 show slots
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c3/p0        Off           
| slot1     NO-DEVICE       -             Off           
|
! Error: Cannot list the enclosures of /c0.
! (0x03:0x010B): Parameter table does not exist 
!
! Error: Cannot list the enclosures of /c1.
! (0x03:0x010B): Parameter table does not exist 
!
exit 0
