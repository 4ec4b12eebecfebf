machine: odd-units.json

# A unit type without a class is reported with its path on standard error and left out; a unit status outside the table (17) reads UNKNOWN; 0xEE is READ-TIMEOUT.
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    UNKNOWN        -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     OK               u0     465.76 GB   976773168     QD000100041707      
| p2     OK               u1     465.76 GB   976773168     QD000200041714      
| p3     READ-TIMEOUT     -      465.76 GB   976773168     QD000300041721      
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
! Error: (CLI:018) Invalid unit configuration detected.
! [/c0/u1]
!
exit 0
$ qv_cli_sim /c0/u1 help
! Error: (CLI:018) Invalid unit configuration detected.
! [/c0/u1]
!
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
