# Paused background tasks: the newer families tell a paused task from a
# running one and show the "-PAUSED" form; the older family shows the plain
# status without asking for the task state.
machine: paused.json

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    REBUILDING     40%     -       64K     465.772   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     DEGRADED         u0     232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    REBUILD-PAUSED 40%     -       64K     931.523   ON     OFF    
| u1    RAID-5    VERIFY-PAUSED  -       25%     64K     931.523   ON     OFF    
| u2    RAID-5    INIT-PAUSED    -       60%     64K     931.523   ON     OFF    
| u3    Migrator  MIGRATE-PAUSED -       30%     -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     DEGRADED         u0     465.76 GB   976773168     QD010200041714      
| p3     OK               u1     465.76 GB   976773168     QD010300041721      
| p4     OK               u1     465.76 GB   976773168     QD010400041728      
| p5     OK               u1     465.76 GB   976773168     QD010500041735      
| p6     OK               u2     465.76 GB   976773168     QD010600041742      
| p7     OK               u2     465.76 GB   976773168     QD010700041749      
| p8     OK               u2     465.76 GB   976773168     QD010800041756      
| p9     OK               u3     465.76 GB   976773168     QD010900041763      
| p10    OK               u3     465.76 GB   976773168     QD011000041770      
| p11    OK               u3     465.76 GB   976773168     QD011100041777      
| p12    NOT-PRESENT      -      -           -             -
| p13    NOT-PRESENT      -      -           -             -
| p14    NOT-PRESENT      -      -           -             -
| p15    NOT-PRESENT      -      -           -             -
| p16    NOT-PRESENT      -      -           -             -
| p17    NOT-PRESENT      -      -           -             -
| p18    NOT-PRESENT      -      -           -             -
| p19    NOT-PRESENT      -      -           -             -
| p20    NOT-PRESENT      -      -           -             -
| p21    NOT-PRESENT      -      -           -             -
| p22    NOT-PRESENT      -      -           -             -
| p23    NOT-PRESENT      -      -           -             -
|
exit 0

# A paused verify counts as optimal in both counts: the summary's status
# texts (VERIFY-PAUSED) and the summary row's status codes (VERIFYING).
$ qv_cli_sim /c1 show allunitstatus
| /c1 Total Optimal Units = 1
| /c1 Not Optimal Units = 3 
|
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         3        1       1       3       -      -        
| c1    QV-HR6024    24        12       4       3       3       2      -        
|
exit 0

# The old output style's port report of a port without a drive.
$ qv_cli_sim info c0 p5
env: QV_CLI_STYLE=old
! Error: (CLI:020) Invalid operation for the current state of the specified port.
!
!
exit 1
