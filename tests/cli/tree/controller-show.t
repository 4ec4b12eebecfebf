
# Each family's show: unit table, port table (family 8 in the virtual-port layout), battery table. Cache is ON or OFF ("-" for a spare); AVrfy is "-" on family 3, which has no auto-verify, and ON or OFF on the newer families. Family 8 shows "-" for the phy and the enclosure slot until their reads exist.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-10   REBUILDING     75%     -       64K     465.772   ON     -      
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
$ qv_cli_sim /c1 show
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
$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    OK             -       -       64K     3726.05   ON     OFF    
| u1    RAID-50   REBUILDING     70%     -       64K     3726.05   ON     OFF    
| u2    RAID-5    INITIALIZING   -       60%     64K     1863.03   ON     OFF    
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
$ qv_cli_sim /c3 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    Migrator  MIGRATING      -       30%     -       279.397   ON     OFF    
| u1    RAID-6    REBUILDING     20%(A)  -       64K     838.19    ON     OFF    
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

# The attribute list of each family.
$ qv_cli_sim /c0 show all
| /c0 Driver Version = 1.26.02.002
| /c0 Model = QV-LK7508
| /c0 Available Memory = 32MB
| /c0 Firmware Version = FE7X 1.05.00.068
| /c0 Bios Version = BE7X 1.08.00.048
| /c0 Boot Loader Version = ME7X 1.01.00.040
| /c0 Serial Number = LK0417A03912
| /c0 PCB Version = Rev5
| /c0 PCHIP Version = 1.30-66
| /c0 ACHIP Version = 1.1
| /c0 Total Optimal Units = 2
| /c0 Not Optimal Units = 2 
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-10   REBUILDING     75%     -       64K     465.772   ON     -      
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
$ qv_cli_sim /c2 show all
| /c2 Driver Version = 3.00.04.070
| /c2 Model = QV-HR6024
| /c2 Available Memory = 448MB
| /c2 Firmware Version = FH6X 3.08.02.007
| /c2 Bios Version = BH6X 3.08.00.004
| /c2 Boot Loader Version = MH6X 3.08.00.001
| /c2 Serial Number = H70808C11204
| /c2 PCB Version = Rev 041
| /c2 PCHIP Version = 2.00
| /c2 ACHIP Version = 4.12
| /c2 Number of Ports = 24
| /c2 Number of Drives = 24
| /c2 Number of Units = 8
| /c2 Total Optimal Units = 4
| /c2 Not Optimal Units = 4 
| /c2 JBOD Export Policy = off
| /c2 Disk Spinup Policy = 1
| /c2 Spinup Stagger Time Policy (sec) = 2
| /c2 Auto-Carving Policy = off
| /c2 Auto-Carving Size = 2048 GB
| /c2 Auto-Rebuild Policy = on
| /c2 Controller Bus Type = PCIX
| /c2 Controller Bus Width = 64 bits
| /c2 Controller Bus Speed = 133 Mhz
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    OK             -       -       64K     3726.05   ON     OFF    
| u1    RAID-50   REBUILDING     70%     -       64K     3726.05   ON     OFF    
| u2    RAID-5    INITIALIZING   -       60%     64K     1863.03   ON     OFF    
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
$ qv_cli_sim /c3 show all
| /c3 Driver Version = 4.00.01.012
| /c3 Model = QV-OS8008i
| /c3 Available Memory = 512MB
| /c3 Firmware Version = FO8X 4.06.00.004
| /c3 Bios Version = BO8X 4.05.00.002
| /c3 Boot Loader Version = MO8X 4.01.00.008
| /c3 Serial Number = O81103D00458
| /c3 PCB Version = Rev 005
| /c3 PCHIP Version = 1.00
| /c3 ACHIP Version = 1.00
| /c3 Controller Phys = 8
| /c3 Connections = 8 of 128
| /c3 Drives = 8 of 8
| /c3 Units = 2 of 32
| /c3 Active Drives = 8 of 8
| /c3 Active Units = 2 of 24
| /c3 Max Drives Per Unit = 16
| /c3 Total Optimal Units = 0
| /c3 Not Optimal Units = 2 
| /c3 Disk Spinup Policy = 1
| /c3 Spinup Stagger Time Policy (sec) = 2
| /c3 Auto-Carving Policy = off
| /c3 Auto-Carving Size = 2048 GB
| /c3 Auto-Rebuild Policy = on
| /c3 Controller Bus Type = PCIe
| /c3 Controller Bus Width = 8 lanes
| /c3 Controller Bus Speed = 2.5 Gbps/lane
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    Migrator  MIGRATING      -       30%     -       279.397   ON     OFF    
| u1    RAID-6    REBUILDING     20%(A)  -       64K     838.19    ON     OFF    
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

# Words are attributes, printed in order.
$ qv_cli_sim /c1 show model firmware allunitstatus
| /c1 Model = QV-HR4008
| /c1 Firmware Version = FH4X 3.04.00.005
| /c1 Total Optimal Units = 3
| /c1 Not Optimal Units = 0 
|
exit 0

# Bad input: an unknown word, a family-8 count on family 4, missing units and ports, an extra info word.
$ qv_cli_sim /c1 show bogus
! Error: (CLI:056) Invalid argument to the show command.
!
!
exit 1
$ qv_cli_sim /c1 show connectioncnt
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
$ qv_cli_sim /c1/u7 show
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
$ qv_cli_sim /c1/p99 show
! Error: (CLI:009) Invalid port specified.
!
!
exit 1
$ qv_cli_sim info c1 model extra
! Error: (CLI:012) Invalid argument to the info command.
!
!
exit 1
$ qv_cli_sim info c1 p1x
! Error: (CLI:009) Invalid port specified.
!
!
exit 1

# The old full report of an older-family controller: the driver version comes from the older driver's /proc entry.
$ qv_cli_sim info c0
env: QV_CLI_STYLE=old
| Controller: c0
| -------------
| Driver:   1.26.02.002
| Model:    QV-LK7508
| FW:       FE7X 1.05.00.068
| BIOS:     BE7X 1.08.00.048
| Monitor:  ME7X 1.01.00.040
| Serial #: LK0417A03912
| PCB:      Rev5
| PCHIP:    1.30-66
| ACHIP:    1.1
|
|
| # of units: 4
| 	Unit 0: RAID 10 465.77 GB ( 976794336 blocks): REBUILDING (75%)
| 	Unit 1: RAID 1 232.89 GB ( 488397168 blocks): DEGRADED
| 	Unit 2: JBOD 232.89 GB ( 488397168 blocks): OK
| 	Unit 3: SPARE 232.89 GB ( 488397168 blocks): OK
|
| # of ports: 8
| 	Port 0: QV-ATA 250GB QD000000041700 232.89 GB (488397168 blocks): OK(unit 0)
| 	Port 1: QV-ATA 250GB QD000100041707 232.89 GB (488397168 blocks): OK(unit 0)
| 	Port 2: QV-ATA 250GB QD000200041714 232.89 GB (488397168 blocks): OK(unit 0)
| 	Port 3: QV-ATA 250GB QD000300041721 232.89 GB (488397168 blocks): OK(unit 0)
| 	Port 4: QV-ATA 250GB QD000400041728 232.89 GB (488397168 blocks): OK(unit 1)
| 	Port 5: QV-ATA 250GB QD000500041735 232.89 GB (488397168 blocks): OK(unit 2)
| 	Port 6: QV-ATA 250GB QD000600041742 232.89 GB (488397168 blocks): OK(unit 3)
| 	Port 7: QV-ATA 250GB QD000700041749 232.89 GB (488397168 blocks): OK(NO UNIT)
|
exit 0

# The older families have no iostat table.
$ qv_cli_sim /c0 show iostat
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
$ qv_cli_sim /c1 show iostat
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

# A statistics type outside inst, ra, ext and none is reported on standard output; the words after it are not read.
$ qv_cli_sim /c2 show dpmstat type=lct bogus
| Invalid type or incorrect type syntax.
|
exit 0

# "lines=" without a number never pauses, even over 24 rows.
$ qv_cli_sim /c2 show drivestatus pause lines=x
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
exit 0

# "p" takes the next word, whatever it is, as its option: unitstatus is consumed and the whole show pauses every 12 port rows, the last time after the last row; the battery table follows.
$ qv_cli_sim /c2 show p unitstatus
<
< Q
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    OK             -       -       64K     3726.05   ON     OFF    
| u1    RAID-50   REBUILDING     70%     -       64K     3726.05   ON     OFF    
| u2    RAID-5    INITIALIZING   -       60%     64K     1863.03   ON     OFF    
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
|
| <CR> to continue, q to quit...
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
| <CR> to continue, q to quit...
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       WeakBat   Low      OK       9      2026/10/15   
|
exit 0
