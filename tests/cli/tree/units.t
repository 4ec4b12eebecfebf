# The unit statuses of the demo machine. c0 (family 3): RAID-10 rebuilding (the mean of its subunits), RAID-1 degraded, JBOD, spare; the older family has no auto-verify.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-10   REBUILDING     75%     -       64K     465.772   ON     -      
| u1    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
| u2    JBOD      OK             -       -       -       232.886   OFF    -      
| u3    SPARE     OK             -       -       -       232.886   -      -      
|
exit 0

# c1 (family 4): RAID-5 verifying 25 %.
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       25%     64K     1397.29   ON     ON     
| u1    RAID-1    OK             -       -       -       465.762   OFF    OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
|
exit 0

# c2 (family 6): RAID-6, RAID-50 rebuilding, RAID-5 initialising, RAID-10 degraded, single, spare, JBOD, RAID-0 inoperable; RAID-1, single, spare and JBOD have no stripe.
$ qv_cli_sim /c2 show unitstatus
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
exit 0

# c3 (family 8): the migrating unit (type name Migrator, no stripe) and a RAID-6 whose member rebuilds with its task running.
$ qv_cli_sim /c3 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    Migrator  MIGRATING      -       30%     -       279.397   ON     OFF    
| u1    RAID-6    REBUILDING     20%(A)  -       64K     838.19    ON     OFF    
|
exit 0

# Optimal counts: OK and VERIFYING units are optimal.
$ qv_cli_sim /c1 show allunitstatus
| /c1 Total Optimal Units = 3
| /c1 Not Optimal Units = 0 
|
exit 0
$ qv_cli_sim /c2 show allunitstatus numunits
| /c2 Total Optimal Units = 4
| /c2 Not Optimal Units = 4 
| /c2 Number of Units = 8
|
exit 0

# The drive table of one port, and the empty-slot and absent-unit forms of c2 (p22 carries an absent unit's configuration).
$ qv_cli_sim info c2 p22
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p22    OK               u?     931.51 GB   1953525168    QD022200041854      
|
exit 0
$ qv_cli_sim info c0 p3
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p3     DEGRADED         u0     232.88 GB   488397168     QD000300041721      
|
exit 0

# The old output style: unit list, port list and the port report.
$ qv_cli_sim info c0 unitstatus
env: QV_CLI_STYLE=old
| # of units: 4
| 	Unit 0: RAID 10 465.77 GB ( 976794336 blocks): REBUILDING (75%)
| 	Unit 1: RAID 1 232.89 GB ( 488397168 blocks): DEGRADED
| 	Unit 2: JBOD 232.89 GB ( 488397168 blocks): OK
| 	Unit 3: SPARE 232.89 GB ( 488397168 blocks): OK
|
exit 0
$ qv_cli_sim info c0 drivestatus
env: QV_CLI_STYLE=old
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
$ qv_cli_sim info c1 p3
env: QV_CLI_STYLE=old
| Controller 1, Port 3
| ----------------------
| Status:    OK
| Model:     QV-SATA2 500GB
| Size:      465.76 GB (976773168 blocks)
| Serial #:  QD010300041721
| FW:        3.AAE
| Unit:      0
|
exit 0
$ qv_cli_sim info c0 p7
env: QV_CLI_STYLE=old
| Controller 0, Port 7
| ----------------------
| Status:    OK
| Model:     QV-ATA 250GB
| Size:      232.89 GB (488397168 blocks)
| Serial #:  QD000700041749
| FW:        2.AAB
| Unit:      NO UNIT
|
exit 0
$ qv_cli_sim info c2 unitstatus
env: QV_CLI_STYLE=old
| # of units: 8
| 	Unit 0: RAID 6 3.64 TB ( 7814100672 blocks): OK
| 	Unit 1: RAID 50 3.64 TB ( 7814100672 blocks): REBUILDING (70%)
| 	Unit 2: RAID 5 1.82 TB ( 3907050336 blocks): INITIALIZING (60%)
| 	Unit 3: RAID 10 1.82 TB ( 3907050336 blocks): DEGRADED
| 	Unit 4: Single Disk 931.51 GB ( 1953525168 blocks): OK
| 	Unit 5: SPARE 931.51 GB ( 1953525168 blocks): OK
| 	Unit 6: JBOD 931.51 GB ( 1953525168 blocks): OK
| 	Unit 7: RAID 0 1.82 TB ( 3907050336 blocks): INOPERABLE
|
exit 0

# Bad input: units and ports that do not exist.
$ qv_cli_sim /c2/u8 show
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
$ qv_cli_sim /c2/p24 show
! Error: (CLI:009) Invalid port specified.
!
!
exit 1
$ qv_cli_sim info c0 u9
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
$ qv_cli_sim info c1 p8
env: QV_CLI_STYLE=old
! Error: (CLI:009) Invalid port specified.
!
!
exit 1
$ qv_cli_sim info c1 p8
! Error: (CLI:009) Invalid port specified.
!
!
exit 1
