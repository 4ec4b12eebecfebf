# Every setting of a family-6 controller (c2 of the demo machine), each read
# back through show in the next command; the two policies of family 4 alone
# are refused.

$ qv_cli_sim /c2 set exportjbod=on
| Enabling JBOD Export Policy on /c2... Done.
|
exit 0

$ qv_cli_sim /c2 show exportjbod
| /c2 JBOD Export Policy = on
|
exit 0

$ qv_cli_sim /c2 set spinup=24 stagger=0
| Setting Disk Spinup Policy on /c2 to [24] ... Done.
| Setting Spinup Stagger Time Policy on /c2 to [0] ... Done.
|
exit 0

$ qv_cli_sim /c2 show spinup stagger
| /c2 Disk Spinup Policy = 24
| /c2 Spinup Stagger Time Policy (sec) = 0
|
exit 0

$ qv_cli_sim /c2 set autocarve=on carvesize=32768
| Setting Auto-Carving Policy on /c2 to on ... Done.
| Setting Auto-Carving Size on /c2 to [32768 GB] ... Done.
|
exit 0

$ qv_cli_sim /c2 show autocarve carvesize
| /c2 Auto-Carving Policy = on
| /c2 Auto-Carving Size = 32768 GB
|
exit 0

$ qv_cli_sim /c2 set autorebuild=off
| Setting Auto-Rebuild Policy on /c2 to off ... Done.
|
exit 0

$ qv_cli_sim /c2 show autorebuild
| /c2 Auto-Rebuild Policy = off
|
exit 0

$ qv_cli_sim /c2 set autorebuild=on
| Setting Auto-Rebuild Policy on /c2 to on ... Done.
|
exit 0

$ qv_cli_sim /c2 show autorebuild
| /c2 Auto-Rebuild Policy = on
|
exit 0

$ qv_cli_sim /c2 set forcedrivecacheon=on
| Enabling controller /c2 force drive cache on policy ... Done.
|
exit 0

$ qv_cli_sim /c2 show forcedrivecacheon
| /c2 Force Drive Cache On       = ON
|
exit 0

$ qv_cli_sim /c2 set avmode=on
| Enabling AV Mode Policy on /c2... Done.
|
exit 0

$ qv_cli_sim /c2 show avmode lbareorder
| /c2 AV Mode Policy = on
| /c2 LBA Reordering state = off
|
exit 0

$ qv_cli_sim /c2 set avmode=off lbareorder=on
| Disabling AV Mode Policy on /c2... Done.
| Setting LBA Reordering on /c2 to [on] ... Done.
|
exit 0

$ qv_cli_sim /c2 show avmode lbareorder
| /c2 AV Mode Policy = off
| /c2 LBA Reordering state = on
|
exit 0

$ qv_cli_sim /c2 set rebuild=1 verify=5
| Setting Rebuild Rate on /c2 to 1 (Fastest Rebuild)...Done.
| Setting Verify Rate on /c2 to 5 (Fastest I/O)...Done.
|
exit 0

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       1       5      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

$ qv_cli_sim /c2 show ctlbus
| /c2 Controller Bus Type = PCIX
| /c2 Controller Bus Width = 64 bits
| /c2 Controller Bus Speed = 133 Mhz
|
exit 0

# Family 4's own policies.
$ qv_cli_sim /c2 set ondegrade=follow
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c2 set ignorefuawrite=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c2 show ondegrade ignorefuawrite
| /c2 Cache on Degrade Policy = Not Supported
| /c2 Ignore FUA on Write Policy = Not Supported
|
exit 0

# With basic verify both verify modes are offered: basic from Friday
# 00:00 (start 7200) by default, advanced being the verify schedule.
$ qv_cli_sim /c2 set verify=basic
| Setting /c2 basic verify preferred time to [Fri, 12:00AM] ... Done.
|
exit 0

$ qv_cli_sim /c2 set verify=advanced
| Enabling scheduled verifies on controller /c2 ... Done.
|
exit 0
