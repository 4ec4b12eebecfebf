# A migrating unit the controller reports with other than two subunits
# (c0/u1 with three, c1/u0 with one) is one unit's fault: the controllers
# and their other units stay reachable, the unit's row is listed, and its
# detail display shows its own row, then ends with the error where the
# subunits would follow.
machine: migrator-subunits.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    8         8        3       1       3       2      -        
| c1    QV-HR6024    4         4        2       1       3       2      -        
|
exit 0

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    Migrator  MIGRATE-PAUSED -       30%     -       465.762   ON     OFF    
| u2    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     OK               u0     465.76 GB   976773168     QD000100041707      
| p2     OK               u1     465.76 GB   976773168     QD000200041714      
| p3     OK               u1     465.76 GB   976773168     QD000300041721      
| p4     OK               u1     465.76 GB   976773168     QD000400041728      
| p5     OK               u1     465.76 GB   976773168     QD000500041735      
| p6     OK               u1     465.76 GB   976773168     QD000600041742      
| p7     OK               u2     465.76 GB   976773168     QD000700041749      
|
exit 0

$ qv_cli_sim /c0/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       Migrator  MIGRATE-PAUSED -       30%     -     -       -         
! I can not have more than 2 subunits for a migrator
!
!
exit 1

$ qv_cli_sim /c0/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    OK             -       -       -     -       465.762   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      OK             -       -       p1    -       465.762   
| u0/v0    Volume    -              -       -       -     -       465.762   
|
exit 0

$ qv_cli_sim /c1/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       Migrator  MIGRATING      -       10%     -     -       -         
! I can not have more than 2 subunits for a migrator
!
!
exit 1

$ qv_cli_sim /c1/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-1    OK             -       -       -     -       465.762   
| u1-0     DISK      OK             -       -       p2    -       465.762   
| u1-1     DISK      OK             -       -       p3    -       465.762   
| u1/v0    Volume    -              -       -       -     -       465.762   
|
exit 0
