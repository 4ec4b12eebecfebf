# A controller that discovery cannot build (c0: its node refuses every open)
# is reported on standard error and left out. A command that changes every
# controller still does the others, then fails: it did not reach c0. Its
# error was printed once, by discovery; nothing more is printed. A listing,
# a command naming only reachable controllers, and the commit (which sends
# nothing to any controller) end as before.
machine: lost-controller.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c1    QV-HR4008    8         1        1       0       3       2      -        
| c2    QV-HR4008    8         1        1       0       3       2      -        
|
! (0x09:0x000D): Permission denied
!
!
exit 0

# A unit exported from c2 comes back with the rescan of every controller.
$ qv_cli_sim /c2/u0 remove quiet
| Removing /c2/u0 ... Done.
|
|
! (0x09:0x000D): Permission denied
!
!
exit 0

$ qv_cli_sim //losthost rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [/c2/u0].
| Found the following drive(s): [none].
|
! (0x09:0x000D): Permission denied
!
!
exit 1

$ qv_cli_sim rescan noscan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! (0x09:0x000D): Permission denied
!
!
exit 1

# The old-style rescan, with no controller named: every controller.
$ qv_cli_sim rescan
env: QV_CLI_INPUT_STYLE=old
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
|
! (0x09:0x000D): Permission denied
!
!
exit 1

$ qv_cli_sim maint rescan noscan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
|
! (0x09:0x000D): Permission denied
!
!
exit 1

# Named controllers: c0 is not among them.
$ qv_cli_sim rescan c2
env: QV_CLI_INPUT_STYLE=old
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
|
! (0x09:0x000D): Permission denied
!
!
exit 0

$ qv_cli_sim //losthost flush
| Flushing write-cache on unit /c1/u0 ...Done.
| Flushing write-cache on unit /c2/u0 ...Done.
|
! (0x09:0x000D): Permission denied
!
!
exit 1

$ qv_cli_sim flush
env: QV_CLI_INPUT_STYLE=old
| Flushing write-cache on unit /c1/u0 ...Done.
| Flushing write-cache on unit /c2/u0 ...Done.
|
! (0x09:0x000D): Permission denied
!
!
exit 1

$ qv_cli_sim flush c1
env: QV_CLI_INPUT_STYLE=old
| Flushing write-cache on unit /c1/u0 ...Done.
|
! (0x09:0x000D): Permission denied
!
!
exit 0

$ qv_cli_sim //losthost commit
| Committing transactions on controller /c1 ...Done.
|
| Committing transactions on controller /c2 ...Done.
|
|
! (0x09:0x000D): Permission denied
!
!
exit 0

# From a command file the rescan ends the run like an error: the line after
# it is not run.
$ qv_cli_sim -f $TDIR/lost-rescan.cmds
| //losthost> rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! (0x09:0x000D): Permission denied
!
!
exit 1
