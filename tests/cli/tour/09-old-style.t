# A tour of qv_cli on the demo machine, part 9: the old style and the shell.
#
# Older scripts use the old command style: verbs first, then the controller
# and unit as words. QV_CLI_STYLE=old also gives the reports their older
# layout.

# Reports: a controller, one of its units, one of its ports.
$ qv_cli_sim info c1
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       27%     64K     1397.29   ON     ON     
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
$ qv_cli_sim info c1 u1
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-1    OK             -       -       -     -       465.762   
| u1-0     DISK      OK             -       -       p4    -       465.762   
| u1-1     DISK      OK             -       -       p5    -       465.762   
|
exit 0
$ qv_cli_sim info c1 p4
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p4     OK               u1     465.76 GB   976773168     QD010400041728      
|
exit 0

# Maintenance: flush one controller, verify a unit, commit.
$ qv_cli_sim maint flush c1
| Flushing write-cache on unit /c1/u0 ...Done.
| Flushing write-cache on unit /c1/u1 ...Done.
| Flushing write-cache on unit /c1/u2 ...Done.
|
exit 0
$ qv_cli_sim maint verify c2 u4 start
| Sending start verify message to /c2/u4 ... Done.
|
exit 0
$ qv_cli_sim info c2 u4
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u4       SINGLE    VERIFYING      -       2%      p18   -       931.513   
|
exit 0
$ qv_cli_sim maint commit c1
| Committing transactions on controller /c1 ...Done.
|
|
exit 0

# The host's show and a unit in the older layout.
$ qv_cli_sim show
env: QV_CLI_STYLE=old
| List of controllers
| -------------------
| Controller 0: QV-LK7508 (8)
| Controller 1: QV-HR4008 (8)
| Controller 2: QV-HR6024 (24)
| Controller 3: QV-OS8008i (8)
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0
$ qv_cli_sim info c1 u1
env: QV_CLI_STYLE=old
| Unit /c1/u1
| ---------------------
| Status:        OK
| Unit Type:     RAID 1
| Stripe Size:   N/A
| Size:          465.76 GB (976773168 blocks)
| # of subunits: 2
|
| 	Subunit 0:    CBOD: OK
| 	Physical Port: 4
| 	Logical  Port: 0
|
| 	Subunit 1:    CBOD: OK
| 	Physical Port: 5
| 	Logical  Port: 1
|
exit 0

# Without a command the tool prompts for one line after another, starting at
# the host; "focus" moves to an object, so that the next commands need not
# name it, and "quit" ends.
$ qv_cli_sim
< focus /c1
< show numunits
< quit
| //demo-host> 
| //demo-host/c1> /c1 Number of Units = 3
|
| //demo-host/c1> 
\
exit 0
