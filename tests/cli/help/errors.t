# A help word that names nothing: catalog message 13 on standard error,
# followed by two empty lines, and exit status 1. Topics printed for earlier
# words stay printed.

# Not a keyword: a path with a number, the path the power supply lines
# write, help itself.
$ qv_cli_sim help bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /c0
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/ex/pwsx
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help ?
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help help
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

# After a plain keyword.
$ qv_cli_sim help info bogus
|
|   info 
|   info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
|              numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
|              ondegrade|spinup|stagger]
|   info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
|   info c<c> p<p> [status|model|serial|capacity|smart|firmware]
|   info c<c> diag
|
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help maint createunit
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
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

# After an object keyword every word is a topic word of that topic.
$ qv_cli_sim help /cx show info
|
|   /cx show 
|   /cx show [pause [lines=n]]
|   /cx show Attribute [Attribute ...]           where Attribute is:
|            achip|allunitstatus|autocarve(Heron-B/C/D)|bios|driver|firmware
|            autorebuild(Heron-B/C only)|carvesize(Heron-B/C/D)
|            drivestatus[pause[lines=n]]|ctlbus(Heron-B/C/D)
|            memory|model|monitor|numdrives|numports|numunits|unitstatus
|            ondegrade(Heron-A only)|pcb|pchip|serial|spinup|stagger
|   /cx show all          where all means Attributes and configurations.
|   /cx show diag              
|   /cx show alarms [reverse]  
|   /cx show rebuild                                          (Heron series)
|   /cx show verify                                           (Heron series)
|   /cx show selftest                                         (Heron series)
|   /cx show phy                                              (Heron-D only)
|   /cx show dpmstat [type=<inst|ra|ext>]
|            (Heron-B/C/D for type=inst and type=ra; Heron-C/D for type=ext)
|
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx alarms
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/ux start rebuild
|   /cx/ux start rebuild disk=<p:-p...> [ignoreECC] 
|   /cx/ux start verify
|
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/ux export
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/px bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/bbu bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/phyx bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/ex set
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /ex set
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /ex/fanx set
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /ex/tempx set
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/ex/slotx bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /ex/slotx bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/ex/fanx bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/ex/tempx bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim help /cx/ex/pwrsx bogus
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

# Command-file lines keep their letter case, and keywords compare exactly.
$ qv_cli_sim -f $TDIR/upper-case-keyword.cmds
| //demo-host> help Info
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim -f $TDIR/upper-case-topic-word.cmds
| //demo-host> help /cx/bbu installBat
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1
