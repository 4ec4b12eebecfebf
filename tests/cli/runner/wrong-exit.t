# Fails on purpose: the first step prints what it should but exits with
# another status.
machine: no-controllers.json

$ qv_cli_sim help bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 0

$ qv_cli_sim -f $TDIR/quit.cmds
| //runner-host> quit
exit 0
