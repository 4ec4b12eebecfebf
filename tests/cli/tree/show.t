
# The controller summary of the demo machine in the new output style; the family-9 controller is reported on standard error and left out.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      -        
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0

# The old output style: ports before model.
$ qv_cli_sim show
env: QV_CLI_STYLE=old
| List of controllers
| -------------------
| Controller 0: QV-LK7508 (8)
| Controller 1: QV-HR4008 (8)
| Controller 2: QV-HR6024 (24)
| Controller 3: QV-OS8008i (8)
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0

# A path naming the left-out controller finds nothing.
$ qv_cli_sim /c4 show
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1
