# A newer controller's rescan cut by a fault that lasts, after its import
# went through and the unit list was read: neither the mirror's export nor
# the take-back of its drives reaches the controller. The mirror is named
# with its way back; its drives, whose unit could not be read, are in it or
# in no unit, and a rescan after that way back brings them in either way.
# Followed in order once the fault is gone, the ways back leave the mirror
# whole with its kernel device.
machine: rescan-lasting-after-import.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c0/u1 is left on the controller without a device in the operating system: it could not be exported again. To put it right: /c0/u1 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
! Error: /c0/p2 and /c0/p3 were scanned in and could not be taken back out: whether they are in a unit named above could not be read. To put it right: /c0 rescan.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0/u1 remove quiet
| Removing /c0/u1 ... Done.
|
|
exit 0

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     OK               u0     465.76 GB   976773168     QD000100041707      
| p2     OK               u1     465.76 GB   976773168     QD000200041714      
| p3     OK               u1     465.76 GB   976773168     QD000300041721      
|
exit 0

$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 0:0:1:0
exit 0
