# An enclosure whose probe fails for another reason than an empty target
# (a refusal, an I/O error) is still left out, and the controller's other
# enclosures are listed; the failure is told on standard error, naming the
# controller and the target, once a command (c1, of family 8, lists its
# enclosures twice). The enclosure listing, which may then lack enclosures,
# ends with status 1 in either output style; a command on another object
# keeps its status. A sub-enclosure whose probe fails is told the same way,
# and its enclosure's counts are unread.
# The faults of e2 (I/O error) and of e3's second sub-enclosure fire in the
# first run only; e0 of c0 and of c1 refuse every time.
machine: probe-fails.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    2         2        0       0       3       2      -        
| c1    QV-OS8008i   2         2        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e1        1      1       0     0        0        
| e1            1      1       1     0        0        
| e3            -      -       -     -        -        
|
! Error: Cannot probe the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe the enclosure at target 2 of /c0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 3 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe the enclosure at target 0 of /c1.
! (0x03:0x0101): Invalid command opcode 
!
! Error: Cannot read /c0/e3.
! (0x03:0x010D): Invalid field in CDB 
!
exit 1

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    2         2        0       0       3       2      -        
| c1    QV-OS8008i   2         2        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e1        1      1       0     0        0        
| e1            1      1       1     0        0        
| e2            1      1       0     0        0        
| e3            3      3       0     0        0        
|
! Error: Cannot probe the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe the enclosure at target 0 of /c1.
! (0x03:0x0101): Invalid command opcode 
!
exit 1

$ qv_cli_sim show
env: QV_CLI_STYLE=old
| List of controllers
| -------------------
| Controller 0: QV-HR6024 (2)
| Controller 1: QV-OS8008i (2)
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e1        1      1       0     0        0        
| e1            1      1       1     0        0        
| e2            1      1       0     0        0        
| e3            3      3       0     0        0        
|
! Error: Cannot probe the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe the enclosure at target 0 of /c1.
! (0x03:0x0101): Invalid command opcode 
!
exit 1

# A command on an enclosure that could not be probed says why it is missing
# before it says so.
$ qv_cli_sim /c1/e0 show
! Error: Cannot probe the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe the enclosure at target 0 of /c1.
! (0x03:0x0101): Invalid command opcode 
!
! Error: (CLI:112) Specified enclosure does not exist.
!
!
exit 1

$ qv_cli_sim /e3 show slots
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              -             Off           
| slot1     OK              -             Off           
| slot2     OK              -             Off           
|
! Error: Cannot probe the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe the enclosure at target 0 of /c1.
! (0x03:0x0101): Invalid command opcode 
!
exit 0
