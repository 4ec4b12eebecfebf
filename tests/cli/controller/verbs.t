# The controller verbs' own word checks on the demo machine (c0 older
# family, c1 family 4, c2 family 6, c3 family 8).

# No verb, or nothing after a verb that needs words.
$ qv_cli_sim /c0
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

$ qv_cli_sim /c0 set
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

$ qv_cli_sim /c1 get
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

$ qv_cli_sim /c0 add
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

$ qv_cli_sim /c0 del
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

$ qv_cli_sim /c0 start
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

$ qv_cli_sim /c2 stop
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

$ qv_cli_sim /c3 update
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

# A verb outside the table.
$ qv_cli_sim /c0 bogus
! Error: (CLI:031) Invalid controller command.
!
!
exit 1

$ qv_cli_sim /c1 sets avmode=on
! Error: (CLI:031) Invalid controller command.
!
!
exit 1

# A word no keyword matches.
$ qv_cli_sim /c0 set bogus
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c1 get help
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c1 get bogus
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c1 del bogus
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c0 start bogus
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c0 stop bogus
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

# rescan takes noscan and help words only.
$ qv_cli_sim /c1 rescan bogus
! Error: (CLI:032) Invalid controller command syntax.
!
!
exit 1

# update needs fw=; any other word fails before anything is downloaded.
$ qv_cli_sim /c0 update force
! Error: (CLI:092) Invalid update command.
!
!
exit 1

$ qv_cli_sim /c1 update fw=/tmp/img force extra
! Error: (CLI:095) Invalid image filename or update command syntax.
!
!
exit 1

# Unit creation without a type creates nothing.
$ qv_cli_sim /c0 add disk=0-3
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1

# Only the older families have a media scan.
$ qv_cli_sim /c1 start mediascan
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c3 stop mediascan
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

# Help words print their verb's topic.
$ qv_cli_sim /c0 set help
|   /cx set ondegrade=cacheoff|follow                         (Heron-A only)
|   /cx set spinup=nn                                         (Heron series)
|   /cx set stagger=nn                                        (Heron series)
|   /cx set autocarve=on|off                                  (Heron-B/C/D)
|   /cx set carvesize=[1024..2048]                            (Heron-B/C/D)
|   /cx set rebuild=enable|disable|<1..5>  (enable|disable for Heron series)
|   /cx set verify=enable|disable|<1..5>   (enable|disable for Heron series)
|   /cx set verify=advanced|basic|<1..5>                     (Heron-C/D only)
|   /cx set selftest=enable|disable [task=UDMA|SMART]         (Heron series)
|   /cx set autorebuild=on|off                                (Heron-B/C/D)
|   /cx set autodetect=on|off disk=<p:-p>|all                 (Heron series)
|   /cx set dpmstat=on|off                                    (Heron-B/C/B)
|   /cx set verify=basic [pref=ddd:hh]   where hh= {01..23} and
|                       ddd = {mon|tue|wed|thu|fri|sat|sun}  (Heron-C/B only)
|
|
exit 0

$ qv_cli_sim /c1 set ?
|   /cx set ondegrade=cacheoff|follow                         (Heron-A only)
|   /cx set spinup=nn                                         (Heron series)
|   /cx set stagger=nn                                        (Heron series)
|   /cx set autocarve=on|off                                  (Heron-B/C/D)
|   /cx set carvesize=[1024..2048]                            (Heron-B/C/D)
|   /cx set rebuild=enable|disable|<1..5>  (enable|disable for Heron series)
|   /cx set verify=enable|disable|<1..5>   (enable|disable for Heron series)
|   /cx set verify=advanced|basic|<1..5>                     (Heron-C/D only)
|   /cx set selftest=enable|disable [task=UDMA|SMART]         (Heron series)
|   /cx set autorebuild=on|off                                (Heron-B/C/D)
|   /cx set autodetect=on|off disk=<p:-p>|all                 (Heron series)
|   /cx set dpmstat=on|off                                    (Heron-B/C/B)
|   /cx set verify=basic [pref=ddd:hh]   where hh= {01..23} and
|                       ddd = {mon|tue|wed|thu|fri|sat|sun}  (Heron-C/B only)
|
|
exit 0

$ qv_cli_sim /c0 add help
|   /cx add type=<RaidType> disk=<p:-p..> [stripe=<Stripe>] [noscan] [nocache]   
|        [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 Heron-D only)
|        [name=string (Heron series)] [ignoreECC] [autoverify] [noqpolicy]
|        [v0=n|vol=a:b:c:d]  (n,a,b,c,d = size of volume in GB)  (Heron series)
|        [holdfast=<protect|balance|perform>] (Heron-B/C/D)
|        [fastmend=<all|rebuild|disable>]  (Heron-C/D only)
|        RaidType = { raid0, raid1, raid5, raid10, raid50, single,
|                                           spare, raid6 (Heron-C and Heron-D) }
|   /cx add rebuild=ddd:hh:duration                           (Heron series)
|   /cx add verify=ddd:hh:duration                            (Heron series)
|   /cx add selftest=ddd:hh                                   (Heron series)
|
|
exit 0

$ qv_cli_sim /c0 del ?
|   /cx del rebuild=slot_id                                   (Heron series)
|   /cx del verify=slot_id                                    (Heron series)
|   /cx del selftest=slot_id                                  (Heron series)
|
|
exit 0

$ qv_cli_sim /c0 update help
|   /cx update fw=filename_with_path [force]                  (Heron series)
|
exit 0

$ qv_cli_sim /c0 start help
|   /cx start mediascan                                  (Lark/Wren only)
|
exit 0

$ qv_cli_sim /c0 stop ?
|   /cx stop mediascan                                   (Lark/Wren only)
|
exit 0

$ qv_cli_sim /c0 rescan help
|   /cx rescan [noscan] NOTE: Does not import non-JBOD on Lark/Wren models.
|
|
exit 0

# The add help in creation mode ends the command: nothing is created.
$ qv_cli_sim /c1 add type=raid5 help
|   /cx add type=<RaidType> disk=<p:-p..> [stripe=<Stripe>] [noscan] [nocache]   
|        [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 Heron-D only)
|        [name=string (Heron series)] [ignoreECC] [autoverify] [noqpolicy]
|        [v0=n|vol=a:b:c:d]  (n,a,b,c,d = size of volume in GB)  (Heron series)
|        [holdfast=<protect|balance|perform>] (Heron-B/C/D)
|        [fastmend=<all|rebuild|disable>]  (Heron-C/D only)
|        RaidType = { raid0, raid1, raid5, raid10, raid50, single,
|                                           spare, raid6 (Heron-C and Heron-D) }
|   /cx add rebuild=ddd:hh:duration                           (Heron series)
|   /cx add verify=ddd:hh:duration                            (Heron series)
|   /cx add selftest=ddd:hh                                   (Heron series)
|
|
exit 0

# update help returns before the fw= word is looked at.
$ qv_cli_sim /c1 update help fw=/tmp/img
|   /cx update fw=filename_with_path [force]                  (Heron series)
|
exit 0

# Words act as they are read: the help, then the failure.
$ qv_cli_sim /c0 set help bogus
|   /cx set ondegrade=cacheoff|follow                         (Heron-A only)
|   /cx set spinup=nn                                         (Heron series)
|   /cx set stagger=nn                                        (Heron series)
|   /cx set autocarve=on|off                                  (Heron-B/C/D)
|   /cx set carvesize=[1024..2048]                            (Heron-B/C/D)
|   /cx set rebuild=enable|disable|<1..5>  (enable|disable for Heron series)
|   /cx set verify=enable|disable|<1..5>   (enable|disable for Heron series)
|   /cx set verify=advanced|basic|<1..5>                     (Heron-C/D only)
|   /cx set selftest=enable|disable [task=UDMA|SMART]         (Heron series)
|   /cx set autorebuild=on|off                                (Heron-B/C/D)
|   /cx set autodetect=on|off disk=<p:-p>|all                 (Heron series)
|   /cx set dpmstat=on|off                                    (Heron-B/C/B)
|   /cx set verify=basic [pref=ddd:hh]   where hh= {01..23} and
|                       ddd = {mon|tue|wed|thu|fri|sat|sun}  (Heron-C/B only)
|
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

# The AV mode takes the two exact words only.
$ qv_cli_sim /c1 set avmode=on
| Enabling AV Mode Policy on /c1... Done.
|
exit 0

$ qv_cli_sim /c1 show avmode
| /c1 AV Mode Policy = on
|
exit 0

$ qv_cli_sim /c3 set avmode=off
| Disabling AV Mode Policy on /c3... Done.
|
exit 0

$ qv_cli_sim /c1 set avmode=1
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 set avmode
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c0 set avmode=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

# A setting already applied stays when a later word fails.
$ qv_cli_sim /c2 set avmode=on bogus
| Enabling AV Mode Policy on /c2... Done.
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 show avmode
| /c2 AV Mode Policy = on
|
exit 0
