# A remove that cannot bring its unit back says so: after the removal's own
# error it names the exported unit, what is left of it and the commands that
# bring it back, which then do. When its drives can be taken out of their
# ports, they are, and a rescan brings the unit back (c1, family 4); a drive
# that cannot be taken out is named, and its removal and a rescan bring the
# unit back (c0, family 3). The sysfs form. When the unit is back but the
# kernel cannot be told of it again (c2, family 6), that is said, and the
# unit's remove and a rescan give it its device.
machine: remove-put-back-fails.json

$ qv_cli_sim /c0/u0 remove quiet
| Removing /c0/u0 ... Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c0/u0 was exported and could not be imported again, and it has no device in the operating system. The drive /c0/p1 still carries it. To put it right: /c0/p1 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c1/u0 remove quiet
| Removing /c1/u0 ... Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c1/u0 was exported and could not be imported again: its drives /c1/p0, /c1/p1 are out of their ports, and it has no device in the operating system. To put it right: /c1 rescan.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c2/u0 remove quiet
| Removing /c2/u0 ... Failed.
! (0x03:0x010E): Invalid operation for specified port 
!
!
! Error: /c2/u0 is back on the controller without a device in the operating system: it could not be told of it again. To put it right: /c2/u0 remove, then /c2 rescan.
! (0x0B:0x0015): Failed to notify OS of unit change
!
exit 1

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     OK               -      232.88 GB   488397168     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0/p1 remove quiet
| Removing port /c0/p1 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u0].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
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
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      465.76 GB   976773168     QD010200041714      
|
exit 0
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u0].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               -      465.76 GB   976773168     QD010200041714      
|
exit 0

$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 1:0:0:0
exit 0
$ qv_cli_sim /c2/u0 remove quiet
| Removing /c2/u0 ... Done.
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
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD020000041700      
| p1     OK               u0     465.76 GB   976773168     QD020100041707      
| p2     OK               -      465.76 GB   976773168     QD020200041714      
|
exit 0
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 1:0:0:0
| 2:0:0:0
exit 0
