# An enclosure listing that could not probe an enclosure target, for any
# reason but an empty target, may lack that enclosure: it tells the failure
# on standard error and ends with status 1. Every path of the probe, one a
# run: SES kind 1 and kind 2 and SAF-TE, on a stand-alone controller (family
# 6) and one whose enclosures it lists itself (family 8), a refusal and an
# I/O error, on a sysfs kernel.
machine: probe-fails-paths.json

# Family 6, SES kind 1, a refusal.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-OS8008i   1         1        0       0       3       2      -        
| c2    QV-HR6024    1         1        0       0       3       2      -        
| c3    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        1      1       0     0        0        
| /c1/e1        1      1       0     0        0        
| /c3/e3        1      1       0     0        0        
| e1            1      1       0     0        0        
| e2            1      1       0     0        0        
|
! Error: Cannot probe the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
exit 1

# Family 6, SES kind 2, an I/O error.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-OS8008i   1         1        0       0       3       2      -        
| c2    QV-HR6024    1         1        0       0       3       2      -        
| c3    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        1      1       0     0        0        
| /c1/e1        1      1       0     0        0        
| /c3/e3        1      1       0     0        0        
| e0            1      1       0     0        0        
| e2            1      1       0     0        0        
|
! Error: Cannot probe the enclosure at target 1 of /c0.
! (0x09:0x0005): Input/output error
!
exit 1

# Family 8, SES kind 1, refused in both lists of the command.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-OS8008i   1         1        0       0       3       2      -        
| c2    QV-HR6024    1         1        0       0       3       2      -        
| c3    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e1        1      1       0     0        0        
| /c3/e3        1      1       0     0        0        
| e0            1      1       0     0        0        
| e1            1      1       0     0        0        
| e2            1      1       0     0        0        
|
! Error: Cannot probe the enclosure at target 0 of /c1.
! (0x03:0x0101): Invalid command opcode 
!
exit 1

# Family 8 lists its enclosures twice a command: refused in the first list
# only, the enclosure is listed after all; the failure is told, and the
# listing has succeeded.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-OS8008i   1         1        0       0       3       2      -        
| c2    QV-HR6024    1         1        0       0       3       2      -        
| c3    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        1      1       0     0        0        
| /c1/e1        1      1       0     0        0        
| /c3/e3        1      1       0     0        0        
| e0            1      1       0     0        0        
| e1            1      1       0     0        0        
| e2            1      1       0     0        0        
|
! Error: Cannot probe the enclosure at target 1 of /c1.
! (0x03:0x0101): Invalid command opcode 
!
exit 0

# Family 8, SES kind 2, refused in the list the listing shows.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-OS8008i   1         1        0       0       3       2      -        
| c2    QV-HR6024    1         1        0       0       3       2      -        
| c3    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        1      1       0     0        0        
| /c3/e3        1      1       0     0        0        
| e0            1      1       0     0        0        
| e1            1      1       0     0        0        
| e2            1      1       0     0        0        
|
! Error: Cannot probe the enclosure at target 1 of /c1.
! (0x03:0x010D): Invalid field in CDB 
!
exit 1

# Family 6, SAF-TE.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-OS8008i   1         1        0       0       3       2      -        
| c2    QV-HR6024    1         1        0       0       3       2      -        
| c3    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        1      1       0     0        0        
| /c1/e1        1      1       0     0        0        
| /c3/e3        1      1       0     0        0        
| e0            1      1       0     0        0        
| e1            1      1       0     0        0        
|
! Error: Cannot probe the enclosure at target 2 of /c2.
! (0x03:0x010D): Invalid field in CDB 
!
exit 1

# Family 8, SAF-TE.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-OS8008i   1         1        0       0       3       2      -        
| c2    QV-HR6024    1         1        0       0       3       2      -        
| c3    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        1      1       0     0        0        
| /c1/e1        1      1       0     0        0        
| e0            1      1       0     0        0        
| e1            1      1       0     0        0        
| e2            1      1       0     0        0        
|
! Error: Cannot probe the enclosure at target 3 of /c3.
! (0x03:0x0101): Invalid command opcode 
!
exit 1

# A target that answers that no enclosure is there holds none: nothing
# failed.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-OS8008i   1         1        0       0       3       2      -        
| c2    QV-HR6024    1         1        0       0       3       2      -        
| c3    QV-OS8008i   1         1        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        1      1       0     0        0        
| /c1/e1        1      1       0     0        0        
| /c3/e3        1      1       0     0        0        
| e1            1      1       0     0        0        
| e2            1      1       0     0        0        
|
exit 0
