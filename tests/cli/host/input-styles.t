# The host verbs at the host prompt. In the new input style a line without a
# path goes to the host object (the focus), so "commit c0" is refused there;
# in the old input style the same line is the old-style commit of one
# controller. The host path itself means the same in both styles.

$ qv_cli_sim
< show ver
< commit c0
< flush help
< focus c1
< //demo-host show ver
< quit
| //demo-host> CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
| //demo-host> //demo-host> 
|   flush      
|
|
| //demo-host> 
| //demo-host/c1> CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
| //demo-host/c1> 
\
! Error: (CLI:093) Invalid commit command.
!
exit 0

$ qv_cli_sim
env: QV_CLI_INPUT_STYLE=old
< show ver
< commit c0
< //demo-host commit c0
| //demo-host> CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
| //demo-host> Committing transactions on controller /c0 ...Done.
|
|
| //demo-host> //demo-host> 
\
! Error: (CLI:093) Invalid commit command.
!
exit 0

# One-shot, old input style: the host path and the old-style verbs.
$ qv_cli_sim //demo-host show version
env: QV_CLI_INPUT_STYLE=old
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0

$ qv_cli_sim //demo-host
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:043) Invalid shell command syntax.
!
!
exit 1

$ qv_cli_sim flush c9
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim //demo-host flush c9
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:091) Invalid flush command.
!
!
exit 1

# A command file keeps the letter case: the old-style rescan lower-cases
# its controller names itself; the host's words are compared as they are.
$ qv_cli_sim -f $TDIR/upper-case.cmds
env: QV_CLI_INPUT_STYLE=old
| //demo-host> rescan C1
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
|
| //demo-host> //demo-host SHOW
! Error: (CLI:041) Invalid shell command.
!
!
exit 1
