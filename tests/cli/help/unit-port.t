# The unit topic /cx/ux and the port topic /cx/px.

$ qv_cli_sim help /cx/ux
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
exit 0

$ qv_cli_sim help /cx/ux show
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
exit 0

$ qv_cli_sim help /cx/ux migrate start pause resume stop
|
|   /cx/ux migrate type=<RaidType> [disk=<p:-p..>]          (Heron series)
|      [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 Heron-D only)
|      [stripe=<stripe>] [noscan] [nocache] [autoverify]
|      RaidType = { raid0, raid1, raid5, raid10, raid50, single,
|                                                raid6 (Heron-C and Heron-D) }
|
|   /cx/ux start rebuild disk=<p:-p...> [ignoreECC] 
|   /cx/ux start verify
|
|   /cx/ux pause rebuild                                 (Lark/Wren only)
|   /cx/ux resume rebuild                                (Lark/Wren only)
|   /cx/ux stop verify
|
exit 0

$ qv_cli_sim help /cx/ux flush del set remove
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
exit 0

# Every word of the port topic ends with one more empty line.
$ qv_cli_sim help /cx/px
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
exit 0

$ qv_cli_sim help /cx/px show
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
exit 0

$ qv_cli_sim help /cx/px remove export
|
|   /cx/px remove [quiet]
|
|
|   /cx/px remove [quiet]
|
exit 0

$ qv_cli_sim help /cx/px set
|
|   /cx/px set identify=on|off                      (Heron-B/C/D)
|   /cx/px set dpmstat=clear [type=<ra|lct|ext>]
|          (Heron-B/C/D, except for type=ext which is Heron-C/D only)
|          (default: same as type=ra)
|
exit 0
