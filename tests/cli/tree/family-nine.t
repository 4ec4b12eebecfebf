machine: ../../machines/family-nine.json

# A controller of a family the tool cannot manage is reported on standard
# error at every discovery and left out; the other controller is listed.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR4008    4         4        1       0       3       2      -        
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0

# The old output style.
$ qv_cli_sim show
env: QV_CLI_STYLE=old
| List of controllers
| -------------------
| Controller 0: QV-HR4008 (4)
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0

# A path naming the left-out controller finds nothing.
$ qv_cli_sim /c1 show
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1
