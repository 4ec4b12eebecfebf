# The controller topic /cx. Without a word: the default selection, which
# leaves out remove, deleteunit and createunit.

$ qv_cli_sim help /cx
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
|   /cx del rebuild=slot_id                                   (Heron series)
|   /cx del verify=slot_id                                    (Heron series)
|   /cx del selftest=slot_id                                  (Heron series)
|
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
|   /cx update fw=filename_with_path [force]                  (Heron series)
|   /cx flush 
|   /cx commit                    (Windows only) (Also known as shutdown)
|   /cx start mediascan                                  (Lark/Wren only)
|   /cx stop mediascan                                   (Lark/Wren only)
|   /cx rescan [noscan] NOTE: Does not import non-JBOD on Lark/Wren models.
|
exit 0

# Every following word is a topic word, printed in the order given.
$ qv_cli_sim help /cx set show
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
exit 0

$ qv_cli_sim help /cx add del update flush commit start stop rescan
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
|   /cx del rebuild=slot_id                                   (Heron series)
|   /cx del verify=slot_id                                    (Heron series)
|   /cx del selftest=slot_id                                  (Heron series)
|
|   /cx update fw=filename_with_path [force]                  (Heron series)
|   /cx flush 
|   /cx commit                    (Windows only) (Also known as shutdown)
|   /cx start mediascan                                  (Lark/Wren only)
|   /cx stop mediascan                                   (Lark/Wren only)
|   /cx rescan [noscan] NOTE: Does not import non-JBOD on Lark/Wren models.
|
exit 0

# Entries printed only when named; export and shutdown are other names
# of remove and commit.
$ qv_cli_sim help /cx remove export
|   /cx remove u<u> [noscan] 
|   /cx remove p<p>  
|   /cx remove u<u> [noscan] 
|   /cx remove p<p>  
exit 0

$ qv_cli_sim help /cx deleteunit createunit
|   /cx deleteunit u<u> [noscan] 
|   /cx createunit r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] 
|                              [g<3|4|5|6|7|8>] [autoverify] [ignoreECC]
|        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 
|
exit 0

$ qv_cli_sim help /cx shutdown
|   /cx commit                    (Windows only) (Also known as shutdown)
exit 0
