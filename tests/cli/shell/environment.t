# The three environment variables, letter case ignored, read once at start.
machine: node7.json

# QV_CLI_INPUT_STYLE=OLD: no focus; old-style verbs take controller words.
$ qv_cli_sim focus c0
env: QV_CLI_INPUT_STYLE=oLd
! Error: (CLI:055) Invalid feature, only available with QV_CLI_INPUT_STYLE=new
!
!
exit 1

$ qv_cli_sim flush c0
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim flush
env: QV_CLI_INPUT_STYLE=OLD
|
exit 0

$ qv_cli_sim show c0
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim /c0 show
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim verify c0
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

# Any other value keeps the new style: the line runs at the host object.
$ qv_cli_sim flush c0
env: QV_CLI_INPUT_STYLE=OLDX
! Error: (CLI:091) Invalid flush command.
!
!
exit 1

# QV_CLI_STYLE=OLD: the longer help texts.
$ qv_cli_sim help info
env: QV_CLI_STYLE=Old
|
|   This command will show you various pieces of information about controllers
|
|   info 
|   info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
|              numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
|              ondegrade|spinup|stagger]
|   info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
|   info c<c> p<p> [status|model|serial|capacity|smart|firmware]
|   info c<c> diag
|   c - the controller id
|   u - the unit id
|   p - the port id
|   - If u is specified, item can be one of the following:
|     status, rebuildstatus, verifystatus, initializestatus
|   - If p is specified, item can be one of the following: 
|     status, model, serial, capacity, smart
|   - If neither u or p is specified, item can be one of the following
|     driver, model, firmware, bios, monitor, serial, pcb, pchip, achip,
|     numports, numunits, numdrives, unitstatus, drivestatus
|
|
exit 0

$ qv_cli_sim help info
env: QV_CLI_STYLE=
|
|   info 
|   info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
|              numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
|              ondegrade|spinup|stagger]
|   info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
|   info c<c> p<p> [status|model|serial|capacity|smart|firmware]
|   info c<c> diag
|
exit 0

# QV_CLI_LOG=OFF changes nothing a command prints.
$ qv_cli_sim show ver
env: QV_CLI_LOG=off
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0
