# Every setting of a family-4 controller (c1 of the demo machine), each read
# back through show in the next command.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c1 set exportjbod=on
| Enabling JBOD Export Policy on /c1... Done.
|
exit 0

$ qv_cli_sim /c1 show exportjbod
| /c1 JBOD Export Policy = on
|
exit 0

$ qv_cli_sim /c1 set ondegrade=follow
| Unsetting Disable Cache On Degrade Policy on /c1... Done.
|
exit 0

$ qv_cli_sim /c1 show ondegrade
| /c1 Cache on Degrade Policy = Follow Unit Policy
|
exit 0

$ qv_cli_sim /c1 set ondegrade=cacheoff
| Disabling Cache On Degrade Policy on /c1... Done.
|
exit 0

$ qv_cli_sim /c1 show ondegrade
| /c1 Cache on Degrade Policy = Cache Off
|
exit 0

$ qv_cli_sim /c1 set spinup=8 stagger=60
| Setting Disk Spinup Policy on /c1 to [8] ... Done.
| Setting Spinup Stagger Time Policy on /c1 to [60] ... Done.
|
exit 0

$ qv_cli_sim /c1 show spinup stagger
| /c1 Disk Spinup Policy = 8
| /c1 Spinup Stagger Time Policy (sec) = 60
|
exit 0

$ qv_cli_sim /c1 set autocarve=on carvesize=1024
| Setting Auto-Carving Policy on /c1 to on ... Done.
| Setting Auto-Carving Size on /c1 to [1024 GB] ... Done.
|
exit 0

$ qv_cli_sim /c1 show autocarve carvesize
| /c1 Auto-Carving Policy = on
| /c1 Auto-Carving Size = 1024 GB
|
exit 0

# The family writes its auto-rebuild policy but does not report it.
$ qv_cli_sim /c1 set autorebuild=off
| Setting Auto-Rebuild Policy on /c1 to off ... Done.
|
exit 0

$ qv_cli_sim /c1 show autorebuild
| /c1 Auto-Rebuild Policy = Not Supported.
|
exit 0

$ qv_cli_sim /c1 set ignorefuawrite=off
| Disabling controller /c1 ignore FUA write policy ... Done.
|
exit 0

$ qv_cli_sim /c1 show ignorefuawrite
| /c1 Ignore FUA on Write Policy = OFF
|
exit 0

$ qv_cli_sim /c1 set forcedrivecacheon=on
| Enabling controller /c1 force drive cache on policy ... Done.
|
exit 0

$ qv_cli_sim /c1 show forcedrivecacheon
| /c1 Force Drive Cache On       = ON
|
exit 0

$ qv_cli_sim /c1 set lbareorder=off
| Setting LBA Reordering on /c1 to [off] ... Done.
|
exit 0

$ qv_cli_sim /c1 show lbareorder
| /c1 LBA Reordering state = off
|
exit 0

# AV mode on switches LBA reordering off with it.
$ qv_cli_sim /c1 set lbareorder=on avmode=on
| Setting LBA Reordering on /c1 to [on] ... Done.
| Enabling AV Mode Policy on /c1... Done.
|
exit 0

$ qv_cli_sim /c1 show avmode lbareorder
| /c1 AV Mode Policy = on
| /c1 LBA Reordering state = off
|
exit 0

# The rates, read back in the controller summary.
$ qv_cli_sim /c1 set rebuild=5 verify=1
| Setting Rebuild Rate on /c1 to 5 (Fastest I/O)...Done.
| Setting Verify Rate on /c1 to 1 (Fastest Verify)...Done.
|
exit 0

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       5       1      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

# Everything set above survives in the next command's show all.
$ qv_cli_sim /c1 show all
| /c1 Driver Version = 3.00.04.070
| /c1 Model = QV-HR4008
| /c1 Available Memory = 112MB
| /c1 Firmware Version = FH4X 3.04.00.005
| /c1 Bios Version = BH4X 3.04.00.002
| /c1 Boot Loader Version = MH4X 3.01.00.006
| /c1 Serial Number = H40512B07731
| /c1 PCB Version = Rev 032
| /c1 PCHIP Version = 1.60
| /c1 ACHIP Version = 3.20
| /c1 Number of Ports = 8
| /c1 Number of Drives = 8
| /c1 Number of Units = 3
| /c1 Total Optimal Units = 3
| /c1 Not Optimal Units = 0 
| /c1 JBOD Export Policy = on
| /c1 Disk Spinup Policy = 8
| /c1 Spinup Stagger Time Policy (sec) = 60
| /c1 Cache on Degrade Policy = Cache Off
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       25%     64K     1397.29   ON     ON     
| u1    RAID-1    OK             -       -       -       465.762   OFF    OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u0     465.76 GB   976773168     QD010200041714      
| p3     OK               u0     465.76 GB   976773168     QD010300041721      
| p4     OK               u1     465.76 GB   976773168     QD010400041728      
| p5     OK               u1     465.76 GB   976773168     QD010500041735      
| p6     OK               u2     465.76 GB   976773168     QD010600041742      
| p7     OK               -      465.76 GB   976773168     QD010700041749      
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       OK        OK       OK       72     2026/11/02   
|
exit 0

# The family has no bus report and no self-test policy yet.
$ qv_cli_sim /c1 show ctlbus
| /c1 Controller Bus Type = Error
| /c1 Controller Bus Width = Error
| /c1 Controller Bus Speed = Error
! (0x0B:0x0002): Feature not supported
!
!
exit 1
