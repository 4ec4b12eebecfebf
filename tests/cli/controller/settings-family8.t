# The settings of a family-8 controller (c3 of the demo machine): its tighter
# spin-up and stagger limits, its bus, and the policies it refuses.

# 16 passes the family's limit; the controller has 8 ports.
$ qv_cli_sim /c3 set spinup=16
| Setting Disk Spinup Policy on /c3 to [16] ... Failed.
! (0x0B:0x0039): Invalid spinups value
!
!
exit 1

$ qv_cli_sim /c3 set spinup=17
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c3 set stagger=7
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c3 show spinup stagger
| /c3 Disk Spinup Policy = 1
| /c3 Spinup Stagger Time Policy (sec) = 2
|
exit 0

$ qv_cli_sim /c3 set spinup=8 stagger=6
| Setting Disk Spinup Policy on /c3 to [8] ... Done.
| Setting Spinup Stagger Time Policy on /c3 to [6] ... Done.
|
exit 0

$ qv_cli_sim /c3 show spinup stagger
| /c3 Disk Spinup Policy = 8
| /c3 Spinup Stagger Time Policy (sec) = 6
|
exit 0

$ qv_cli_sim /c3 set exportjbod=on autocarve=on carvesize=4096 autorebuild=off
| Enabling JBOD Export Policy on /c3... Done.
| Setting Auto-Carving Policy on /c3 to on ... Done.
| Setting Auto-Carving Size on /c3 to [4096 GB] ... Done.
| Setting Auto-Rebuild Policy on /c3 to off ... Done.
|
exit 0

$ qv_cli_sim /c3 show exportjbod autocarve carvesize autorebuild
| /c3 JBOD Export Policy = on
| /c3 Auto-Carving Policy = on
| /c3 Auto-Carving Size = 4096 GB
| /c3 Auto-Rebuild Policy = off
|
exit 0

# The force-drive-cache word must end the line.
$ qv_cli_sim /c3 set lbareorder=off rebuild=4 verify=4 forcedrivecacheon=on
| Setting LBA Reordering on /c3 to [off] ... Done.
| Setting Rebuild Rate on /c3 to 4 (Faster I/O)...Done.
| Setting Verify Rate on /c3 to 4 (Faster I/O)...Done.
| Enabling controller /c3 force drive cache on policy ... Done.
|
exit 0

$ qv_cli_sim /c3 set forcedrivecacheon=off lbareorder=on
! Error: (CLI:062) Invalid set command.
!
!
exit 1

$ qv_cli_sim /c3 show forcedrivecacheon lbareorder
| /c3 Force Drive Cache On       = ON
| /c3 LBA Reordering state = off
|
exit 0

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       4       4      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

$ qv_cli_sim /c3 show ctlbus
| /c3 Controller Bus Type = PCIe
| /c3 Controller Bus Width = 8 lanes
| /c3 Controller Bus Speed = 2.5 Gbps/lane
|
exit 0

# Refused without anything printed.
$ qv_cli_sim /c3 set ignorefuawrite=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c3 set ondegrade=cacheoff
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c3 show ignorefuawrite ondegrade
| /c3 Ignore FUA on Write Policy = Not Supported
| /c3 Cache on Degrade Policy = Not Supported
|
exit 0
