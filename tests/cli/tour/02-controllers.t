# A tour of qv_cli on the demo machine, part 2: the controllers.
#
# A controller is named by its path, /c and its number. Its show lists its
# units and its ports (drives); "show all" adds its attributes first, one
# line each; single attributes can be asked for by name.

# c0 is of the older family: a RAID-10 rebuilding, a degraded mirror, a JBOD
# and a spare on eight ports.
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-10   REBUILDING     76%     -       64K     465.772   ON     -      
| u1    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
| u2    JBOD      OK             -       -       -       232.886   OFF    -      
| u3    SPARE     OK             -       -       -       232.886   -      -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               u0     232.88 GB   488397168     QD000200041714      
| p3     DEGRADED         u0     232.88 GB   488397168     QD000300041721      
| p4     OK               u1     232.88 GB   488397168     QD000400041728      
| p5     OK               u2     232.88 GB   488397168     QD000500041735      
| p6     OK               u3     232.88 GB   488397168     QD000600041742      
| p7     OK               -      232.88 GB   488397168     QD000700041749      
|
exit 0

# c1 is of the first newer family and has a battery unit: "show all" ends
# with its table.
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
| /c1 JBOD Export Policy = off
| /c1 Disk Spinup Policy = 1
| /c1 Spinup Stagger Time Policy (sec) = 2
| /c1 Cache on Degrade Policy = Cache Off
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       29%     64K     1397.29   ON     ON     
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

# c2, of the next newer family, holds a unit of every kind and state.
$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    OK             -       -       64K     3726.05   ON     OFF    
| u1    RAID-50   REBUILDING     73%     -       64K     3726.05   ON     OFF    
| u2    RAID-5    INITIALIZING   -       66%     64K     1863.03   ON     OFF    
| u3    RAID-10   DEGRADED       -       -       64K     1863.03   ON     OFF    
| u4    SINGLE    OK             -       -       -       931.513   ON     OFF    
| u5    SPARE     OK             -       -       -       931.513   -      OFF    
| u6    JBOD      OK             -       -       -       931.513   ON     OFF    
| u7    RAID-0    INOPERABLE     -       -       64K     1863.03   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     931.51 GB   1953525168    QD020000041700      
| p1     OK               u0     931.51 GB   1953525168    QD020100041707      
| p2     OK               u0     931.51 GB   1953525168    QD020200041714      
| p3     OK               u0     931.51 GB   1953525168    QD020300041721      
| p4     OK               u0     931.51 GB   1953525168    QD020400041728      
| p5     OK               u0     931.51 GB   1953525168    QD020500041735      
| p6     OK               u1     931.51 GB   1953525168    QD020600041742      
| p7     OK               u1     931.51 GB   1953525168    QD020700041749      
| p8     OK               u1     931.51 GB   1953525168    QD020800041756      
| p9     OK               u1     931.51 GB   1953525168    QD020900041763      
| p10    OK               u1     931.51 GB   1953525168    QD021000041770      
| p11    DEGRADED         u1     931.51 GB   1953525168    QD021100041777      
| p12    OK               u2     931.51 GB   1953525168    QD021200041784      
| p13    OK               u2     931.51 GB   1953525168    QD021300041791      
| p14    OK               u2     931.51 GB   1953525168    QD021400041798      
| p15    OK               u3     931.51 GB   1953525168    QD021500041805      
| p16    OK               u3     931.51 GB   1953525168    QD021600041812      
| p17    OK               u3     931.51 GB   1953525168    QD021700041819      
| p18    OK               u4     931.51 GB   1953525168    QD021800041826      
| p19    OK               u5     931.51 GB   1953525168    QD021900041833      
| p20    OK               u6     931.51 GB   1953525168    QD022000041840      
| p21    OK               u7     931.51 GB   1953525168    QD022100041847      
| p22    OK               u?     931.51 GB   1953525168    QD022200041854      
| p23    UNKNOWN          -      931.51 GB   1953525168    QD022300041861      
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       WeakBat   Low      OK       9      2026/10/15   
|
exit 0

# c3 is of the SAS generation: a unit being migrated, and drives behind
# phys, two of them in an enclosure.
$ qv_cli_sim /c3 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    Migrator  MIGRATING      -       38%     -       279.397   ON     OFF    
| u1    RAID-6    REBUILDING     28%(A)  -       64K     838.19    ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   279.39 GB SAS   0   -            QV-SAS 300GB        
| p1    OK             u0   279.39 GB SAS   1   -            QV-SAS 300GB        
| p2    OK             u0   279.39 GB SAS   2   -            QV-SAS 300GB        
| p3    OK             u1   279.39 GB SAS   3   -            QV-SAS 300GB        
| p4    OK             u1   279.39 GB SATA  4   -            QV-SATA2 300GB      
| p5    OK             u1   279.39 GB SATA  5   -            QV-SATA2 300GB      
| p6    OK             u1   279.39 GB SAS   -   /c3/e0/slt0  QV-SAS 300GB        
| p7    DEGRADED       u1   279.39 GB SATA  -   /c3/e0/slt1  QV-SATA2 300GB      
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           No        Charging  OK       OK       36     2026/12/12   
|
exit 0

# Attributes by name, several at once.
$ qv_cli_sim /c2 show model firmware serial numunits
| /c2 Model = QV-HR6024
| /c2 Firmware Version = FH6X 3.08.02.007
| /c2 Serial Number = H70808C11204
| /c2 Number of Units = 8
|
exit 0
$ qv_cli_sim /c1 show spinup stagger
| /c1 Disk Spinup Policy = 1
| /c1 Spinup Stagger Time Policy (sec) = 2
|
exit 0
$ qv_cli_sim /c2 show autocarve carvesize autorebuild
| /c2 Auto-Carving Policy = off
| /c2 Auto-Carving Size = 2048 GB
| /c2 Auto-Rebuild Policy = on
|
exit 0

# Settings of the newer families: the drive spin-up count and the stagger
# time between them, each shown by the next command.
$ qv_cli_sim /c1 set spinup=4
| Setting Disk Spinup Policy on /c1 to [4] ... Done.
|
exit 0
$ qv_cli_sim /c1 show spinup
| /c1 Disk Spinup Policy = 4
|
exit 0
$ qv_cli_sim /c1 set stagger=6
| Setting Spinup Stagger Time Policy on /c1 to [6] ... Done.
|
exit 0
$ qv_cli_sim /c1 show stagger
| /c1 Spinup Stagger Time Policy (sec) = 6
|
exit 0

# The first newer family keeps the write cache on or off while a unit is
# degraded.
$ qv_cli_sim /c1 set ondegrade=follow
| Unsetting Disable Cache On Degrade Policy on /c1... Done.
|
exit 0
$ qv_cli_sim /c1 show ondegrade
| /c1 Cache on Degrade Policy = Follow Unit Policy
|
exit 0

# Auto-carving cuts units larger than the carve size into volumes; the
# carve size is given in GB.
$ qv_cli_sim /c2 set autocarve=on
| Setting Auto-Carving Policy on /c2 to on ... Done.
|
exit 0
$ qv_cli_sim /c2 set carvesize=1024
| Setting Auto-Carving Size on /c2 to [1024 GB] ... Done.
|
exit 0
$ qv_cli_sim /c2 show autocarve carvesize
| /c2 Auto-Carving Policy = on
| /c2 Auto-Carving Size = 1024 GB
|
exit 0

# A drive put in replaces a failed one by itself when auto-rebuild is on.
$ qv_cli_sim /c2 set autorebuild=off
| Setting Auto-Rebuild Policy on /c2 to off ... Done.
|
exit 0
$ qv_cli_sim /c2 show autorebuild
| /c2 Auto-Rebuild Policy = off
|
exit 0

# Auto-detect lets the controller notice drives put in while it runs.
$ qv_cli_sim /c1 set autodetect=off disk=all
| Setting Auto-Detect on /c1 to [off] for all disks/ports... Done.
|
exit 0
$ qv_cli_sim /c1 set autodetect=on disk=0-3
| Setting Auto-Detect on /c1 to [on] for disk [0,1,2,3]... Done.
|
exit 0

# Flushing one controller writes the cached data of its units to the drives.
$ qv_cli_sim /c1 flush
| Flushing write-cache on unit /c1/u0 ...Done.
| Flushing write-cache on unit /c1/u1 ...Done.
| Flushing write-cache on unit /c1/u2 ...Done.
|
exit 0

# The older family scans its drives' media in the background on request.
$ qv_cli_sim /c0 start mediascan
| Sending MediaScan-Start request to /0 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 stop mediascan
| Sending MediaScan-Stop request to /0 ... Done.
|
|
exit 0

# A rescan of one controller looks for units and drives put in meanwhile.
$ qv_cli_sim /c2 rescan noscan
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c2/p22].
|
exit 0

# Committing asks the controller to save its configuration.
$ qv_cli_sim /c1 commit
| Committing transactions on controller /c1 ...Done.
|
|
exit 0
