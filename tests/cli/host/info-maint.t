# The old-style info and maint verbs: they pick the controller, and for
# rebuild and verify the unit, by its word and hand the rest on.

# The summary alone: no enclosure rows, unlike the host's show.
$ qv_cli_sim info
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
exit 0

$ qv_cli_sim info ?
|
|   info 
|   info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
|              numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
|              ondegrade|spinup|stagger]
|   info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
|   info c<c> p<p> [status|model|serial|capacity|smart|firmware]
|   info c<c> diag
|
|
exit 0

$ qv_cli_sim info help
env: QV_CLI_INPUT_STYLE=old
|
|   info 
|   info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
|              numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
|              ondegrade|spinup|stagger]
|   info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
|   info c<c> p<p> [status|model|serial|capacity|smart|firmware]
|   info c<c> diag
|
|
exit 0

$ qv_cli_sim info c1 model
| /c1 Model = QV-HR4008
|
exit 0

$ qv_cli_sim info u0
! Error: (CLI:012) Invalid argument to the info command.
!
!
exit 1

$ qv_cli_sim info c9
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

# Any word beginning with "c" is a controller name.
$ qv_cli_sim info cx
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim maint
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1

$ qv_cli_sim maint foo c0
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1

$ qv_cli_sim maint flush
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim maint createunit c9 rraid1 p6:7
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim maint rebuild c0
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1

$ qv_cli_sim maint verify c1 u9 stop
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1

$ qv_cli_sim maint flush c1 u1
| Flushing write-cache on unit /c1/u1 ...Done.
|
exit 0

# shutdown is commit; the words after the controller are not read.
$ qv_cli_sim maint shutdown c0
| Committing transactions on controller /c0 ...Done.
|
|
exit 0

$ qv_cli_sim maint commit c1 now
env: QV_CLI_INPUT_STYLE=old
| Committing transactions on controller /c1 ...Done.
|
|
exit 0

# The rescan ends with an empty line of its own.
$ qv_cli_sim maint rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c2/p22].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
|
exit 0

# Named controllers in the order given: c1 is rescanned before c7 is found
# missing.
$ qv_cli_sim maint rescan c1 c7 noscan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim maint rescan c1 now
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1

$ qv_cli_sim maint ?
|
| maint             
|   rescan [c<c> ...] [noscan] NOTE: Does not import non-JBOD on Lark/Wren models.
|   remove c<c> u<u> [noscan] 
|   remove c<c> p<p>  
|   deleteunit c<c> u<u> [noscan] 
|   createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]
|         RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 
|   rebuild c<c> u<u> p<p:-p...> [ignoreECC] 
|   rebuild c<c> u<u> pause  (Lark/Wren only)
|   rebuild c<c> u<u> resume  (Lark/Wren only)
|   flush c<c> [u<u>] 
|   verify c<c> u<u> [stop]
|   mediascan c<c> start|stop (Lark/Wren only)
|   commit c<c>             (Windows only) (Also known as shutdown)
|
|
exit 0

# The maint words are compared exactly: a command file keeps the case.
$ qv_cli_sim -f $TDIR/maint-upper.cmds
| //demo-host> maint FLUSH c0
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
