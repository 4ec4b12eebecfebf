# A newer controller's rescan cut by a fault that lasts, before its import
# is sent: it has scanned in p2 and p3, which carry an exported mirror, and
# the import's own reads of them fail. No import command went out, so the
# drives are in no unit: they are named with the way back, each drive's
# removal and then one rescan, which brings the mirror in whole with its
# kernel device once the fault is gone.
machine: rescan-lasting-before-import.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c0/p2 and /c0/p3 were scanned in and could not be taken back out: they are attached in no unit, and any unit they carry is not imported. To put it right: /c0/p2 remove, /c0/p3 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0/p2 remove quiet
| Removing port /c0/p2 ... Done.
|
|
exit 0

$ qv_cli_sim /c0/p3 remove quiet
| Removing port /c0/p3 ... Done.
|
|
exit 0

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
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
