# The topics of the old-style verbs and of quit. Only these depend on the
# output style: QV_CLI_STYLE=OLD (any letter case) adds the description
# paragraphs and the notes.

# New output style.
$ qv_cli_sim help info
|
|   info 
|   info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
|              numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
|              ondegrade|spinup|stagger]
|   info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
|   info c<c> p<p> [status|model|serial|capacity|smart|firmware]
|   info c<c> diag
|
exit 0

$ qv_cli_sim help alarms
|
|   alarms
|   alarms c<c> [c<c> ...]
|
exit 0

$ qv_cli_sim help set
|
|   set rebuild c<c> <1..5> 
|   set cache c<c> u<u> on|off
|   set verify  c<c> <1..5>                (Note: Heron series)
|   set autoverify c<c> u<u> on|off        (Note: Heron series)
|   set overwriteECC c<c> u<u> on|off      (Note: Heron series)
|
exit 0

$ qv_cli_sim help maint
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
exit 0

$ qv_cli_sim help sched
|
|   sched rebuild c<c> 
|   sched rebuild c<c> add d<d> h<h> t<t> 
|   sched rebuild c<c> remove <n> 
|   sched rebuild c<c> enable|disable
|   sched verify c<c> 
|   sched verify c<c> add d<d> h<h> t<t> 
|   sched verify c<c> remove <n> 
|   sched verify c<c> enable|disable
|   sched selftest c<c>
|   sched selftest c<c> add d<d> h<h> 
|   sched selftest c<c> remove <n> 
|   sched selftest c<c> enable|disable [s<s>]
|
exit 0

$ qv_cli_sim help quit
|
|   quit
|     Synonyms: q exit
|
exit 0

# q and exit name the quit topic too.
$ qv_cli_sim help q
|
|   quit
|     Synonyms: q exit
|
exit 0

$ qv_cli_sim help exit
|
|   quit
|     Synonyms: q exit
|
exit 0

# Plain keywords chain: each word prints its own topic.
$ qv_cli_sim help info alarms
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
|   alarms
|   alarms c<c> [c<c> ...]
|
exit 0

$ qv_cli_sim help maint rescan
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
|   rescan [noscan]
|
exit 0

$ qv_cli_sim help q /ex/phyx
|
|   quit
|     Synonyms: q exit
|
|
|   /cx/phyx show                        (Heron-D only)  
|
|   /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) 
|
exit 0

# Old output style.
$ qv_cli_sim help info
env: QV_CLI_STYLE=OLD
|
|   This command will show you various pieces of information about controllers
|
|   info 
|   info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip
|              numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus
|              ondegrade|spinup|stagger]
|   info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]
|   info c<c> p<p> [status|model|serial|capacity|smart|firmware]
|   info c<c> diag
|   c - the controller id
|   u - the unit id
|   p - the port id
|   - If u is specified, item can be one of the following:
|     status, rebuildstatus, verifystatus, initializestatus
|   - If p is specified, item can be one of the following: 
|     status, model, serial, capacity, smart
|   - If neither u or p is specified, item can be one of the following
|     driver, model, firmware, bios, monitor, serial, pcb, pchip, achip,
|     numports, numunits, numdrives, unitstatus, drivestatus
|
|
exit 0

$ qv_cli_sim help alarms
env: QV_CLI_STYLE=OLD
|
|   This command will display alarms for each controller
|
|
|   alarms
|   alarms c<c> [c<c> ...]
|
exit 0

$ qv_cli_sim help set
env: QV_CLI_STYLE=OLD
|
|   This command will adjust and display certain settings on the controllers
|
|
|   set rebuild c<c> <1..5> 
|   set cache c<c> u<u> on|off
|   set verify  c<c> <1..5>                (Note: Heron series)
|   set autoverify c<c> u<u> on|off        (Note: Heron series)
|   set overwriteECC c<c> u<u> on|off      (Note: Heron series)
|   c - the controller id
|   u - the unit id
|   - If set is called without a sub-command and only a specified
|     controller, it will display all the settings for that controller.
|   - The rebuild and verify sub-commands apply to Heron controllers only while
|   - The autoverify and overwriteECC sub-commands apply to Heron controllers only.
|
exit 0

$ qv_cli_sim help maint
env: QV_CLI_STYLE=OLD
|
|   This command will perform certain maintenance functions on the controllers
|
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
|   c - the controller id
|   u - the unit id
|   p - the port id, use '-' to specify a range, eg 1:4-7
|   - For createunit, RAID50 & 'single disk' are not valid for Lark/Wren series models.
|   - For createunit, the k argument (stripe) is only valid for the following:
|     raid0, raid10, raid5, and raid50
|     raid0, raid10, and raid5
|     Valid values for the k argument (stripe) are the following (in KB):
|     64, 128, 256, 512, 1024. *NOTE* RAID5 on Lark/Wren series models, can only be 64.
|     Heron currently only supports 16, 64, 256.
|     64, 128, 256, 512, 1024.  *NOTE* RAID5 can only be 64.
|     k64 is default stripe size if not specified.
|   - If no unit is specified for flush, it will flush the cache on all units
|   - For remove if p is specified, it will remove a drive from the controller,
|     if u is specified, it will remove a unit, and all the drives that make up
|     the unit, from the controller
|   - The "noscan" option for createunit, deleteunit and remove prevents CLI from
|     notifying the operating system of the unit change.  *NOTE* for remove, if a
|     port p is specified, "noscan" cannot be used.
|   - For createunit (RAID 50 only), the g option specifies number of disks per group.
|
|
exit 0

$ qv_cli_sim help sched
env: QV_CLI_STYLE=OLD
|
|   This command will set the schedule on the controllers
|
|
|   sched rebuild c<c> 
|   sched rebuild c<c> add d<d> h<h> t<t> 
|   sched rebuild c<c> remove <n> 
|   sched rebuild c<c> enable|disable
|   sched verify c<c> 
|   sched verify c<c> add d<d> h<h> t<t> 
|   sched verify c<c> remove <n> 
|   sched verify c<c> enable|disable
|   sched selftest c<c>
|   sched selftest c<c> add d<d> h<h> 
|   sched selftest c<c> remove <n> 
|   sched selftest c<c> enable|disable [s<s>]
|   c - the controller id
|   d - the day of the schedule (0=Sunday - 6=Saturday)
|   h - the hour of the schedule (0=12am - 23=11pm)
|   t - the duration of the schedule (1 - 24)
|   n - the schedule slot you want to remove (1 - 7)
|   s - the selftest task you wish to enable or disable (see list below)
|       0 - Upgrade UDMA mode
|       1 - Check S.M.A.R.T. threshholds
|   - If nothing is specified after the controller number, then either the
|     rebuild, verify or selftest schedule will be displayed
|
|
exit 0

$ qv_cli_sim help quit
env: QV_CLI_STYLE=OLD
|
|   This command quits the CLI
|
|
|   quit
|     Synonyms: q exit
|
exit 0

# The value is compared without letter case.
$ qv_cli_sim help alarms
env: QV_CLI_STYLE=old
|
|   This command will display alarms for each controller
|
|
|   alarms
|   alarms c<c> [c<c> ...]
|
exit 0

# Any other value keeps the new style.
$ qv_cli_sim help alarms
env: QV_CLI_STYLE=OLDX
|
|   alarms
|   alarms c<c> [c<c> ...]
|
exit 0
