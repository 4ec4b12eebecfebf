# Removing a drive that is a unit of its own (a spare) on the older command
# set exports the unit before the drive goes out. When the drive cannot be
# taken out, the unit is imported again: the removal fails with its own
# error, and the drive is listed as the spare it was, never as a free drive
# that still carries the spare's configuration. The same removal, tried
# again, takes the drive out. When the import fails too, the drive is taken
# out, so that a rescan brings the spare back (c1); when it cannot be taken
# out either, it is named with its removal and a rescan, which then bring
# the spare back (c2).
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

$ qv_cli_sim /c1/p0 remove quiet
| Removing port /c1/p0 ... Failed.
! (0x0E:0x42C4): Drive detected but was busy
!
!
! Error: /c1/u0 was exported and could not be imported again: its drive /c1/p0 is out of its port. To put it right: /c1 rescan.
! (0x0E:0x42C4): Drive detected but was busy
!
exit 1

$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u0].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SPARE     OK             -       -       -       232.886   -      -      
|
exit 0

$ qv_cli_sim /c2/p0 remove quiet
| Removing port /c2/p0 ... Failed.
! (0x0E:0x42C4): Drive detected but was busy
!
!
! Error: /c2/u0 was exported and could not be imported again. The drive /c2/p0 still carries it. To put it right: /c2/p0 remove, then /c2 rescan.
! (0x0E:0x42C4): Drive detected but was busy
!
exit 1

$ qv_cli_sim /c2/p0 remove quiet
| Removing port /c2/p0 ... Done.
|
|
exit 0

$ qv_cli_sim /c2 rescan
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [/c2/u0].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SPARE     OK             -       -       -       232.886   -      -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD020000041700      
| p1     OK               -      232.88 GB   488397168     QD020100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
