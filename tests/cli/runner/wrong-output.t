# Fails on purpose: the second step's standard output has a wrong line and
# its standard error lacks a trailing blank; the steps around it pass.
machine: no-controllers.json

$ qv_cli_sim -f $TDIR/quit.cmds
| //runner-host> quit
exit 0

$ qv_cli_sim -f $TDIR/quit.cmds more
| //runner-host> quit
! Error: (CLI:041) Invalid shell command. 
!
!
exit 1

$ qv_cli_sim help bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1
