# A rescan cut by a fault that lasts: it has scanned in p2 and p3, which
# carry an exported mirror, and neither their import nor their take-back
# reaches the controller. No import of the rescan is left, so the drives are
# in no unit: they are named together with the way back, each drive's
# removal and then one rescan, which brings the mirror in whole with its
# kernel device once the fault is gone.
machine: rescan-lasting-fault.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: Cannot read /c0/p4.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p5.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p6.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p7.
! (0x09:0x0005): Input/output error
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
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
| u1    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               u1     232.88 GB   488397168     QD000200041714      
| p3     OK               u1     232.88 GB   488397168     QD000300041721      
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
