# Removing a drive that is a unit of its own (a spare) on the older command
# set exports the unit before the drive goes out. When the drive cannot be
# taken out, the unit is imported again: the removal fails with its own
# error, and the drive is listed as the spare it was, never as a free drive
# that still carries the spare's configuration. The same removal, tried
# again, takes the drive out.
machine: remove-unit-put-back.json

$ qv_cli_sim /c0/p0 remove quiet
| Removing port /c0/p0 ... Failed.
! (0x0E:0x42C4): Drive detected but was busy
!
!
exit 1

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SPARE     OK             -       -       -       232.886   -      -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               -      232.88 GB   488397168     QD000100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c0/p0 remove quiet
| Removing port /c0/p0 ... Done.
|
|
exit 0

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     OK               -      232.88 GB   488397168     QD000100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
