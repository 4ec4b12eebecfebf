# Objects resolve and answer their own help.
$ qv_cli_sim /c0 help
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
|
exit 0
$ qv_cli_sim /c0/u0 help
|
|   /cx/ux show
|   /cx/ux show Attribute [Attribute ...]       where Attribute is:
|               initializestatus|cache|name(Heron series)|
|               qpolicy(Heron-B/C/D)|volumes(Heron series)|
|               rebuildstatus|serial(Heron series)|status|
|               holdfast(Heron-B/C/D)|verifystatus|
|               autoverify(Heron series)|ignoreECC(Heron series)|
|               identify(Heron-B/C/D)|fastmend(Heron-C/D only)|
|               parity(RAID-6 only)
|   /cx/ux show all
|
|   /cx/ux start rebuild disk=<p:-p...> [ignoreECC] 
|   /cx/ux start verify
|
|   /cx/ux pause rebuild                                 (Lark/Wren only)
|   /cx/ux resume rebuild                                (Lark/Wren only)
|   /cx/ux stop verify
|
|   /cx/ux flush
|   /cx/ux del [noscan] [quiet]
|   /cx/ux set autoverify=on|off                (Heron series)
|   /cx/ux set cache=on|off [quiet]                  
|   /cx/ux set ignoreECC=on|off                 (Heron series)
|   /cx/ux set name=string                      (Heron series)
|   /cx/ux set qpolicy=on|off                    (Heron-B/C/D)
|   /cx/ux set holdfast=protect|balance|perform [quiet]      
|                                                (Heron-B/C/D)
|   /cx/ux set identify=on|off                   (Heron-B/C/D)
|   /cx/ux set fastmend=all|rebuild|disable (Heron-C/D only)
|                                 [quiet] for 'disable' option
|
|   /cx/ux remove [noscan] [quiet]
|
|   /cx/ux migrate type=<RaidType> [disk=<p:-p..>]          (Heron series)
|      [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 Heron-D only)
|      [stripe=<stripe>] [noscan] [nocache] [autoverify]
|      RaidType = { raid0, raid1, raid5, raid10, raid50, single,
|                                                raid6 (Heron-C and Heron-D) }
|
|
exit 0
$ qv_cli_sim /c0/p0 ?
|
|   /cx/px show                                                      
|   /cx/px show Attribute [Attribute ...]       where Attribute is:  
|               status|model|firmware|serial|capacity|smart|
|               ncq|identify|lspeed|(Heron-B/C/D only)
|               driveinfo|ports|connections|drvintf|wwn|(Heron-D only)
|               rasect|pohrs|temperature|spindlespd|(Heron-C/D only)
|   /cx/px show all                                                  
|   /cx/px show dpmstat [type=<inst|ra|lct|histdata|ext>]
|           (Heron-B/C/D, except for type=ext which is Heron-C/D only)
|           (default: same as type=ra)
|
|
|   /cx/px remove [quiet]
|
|   /cx/px set identify=on|off                      (Heron-B/C/D)
|   /cx/px set dpmstat=clear [type=<ra|lct|ext>]
|          (Heron-B/C/D, except for type=ext which is Heron-C/D only)
|          (default: same as type=ra)
|
|
exit 0
$ qv_cli_sim /c1/bbu help
|
|   /cx/bbu show                                             (Heron series)
|   /cx/bbu show Attribute [Attribute ...]       where Attribute is:
|           batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status
|           temp|volt
|   /cx/bbu show all                                         (Heron series)
|
|   /cx/bbu test [quiet]                                     (Heron series)
|   /cx/bbu enable                                           (Heron series)
|   /cx/bbu disable [quiet]                                  (Heron series)
|
|
exit 0
