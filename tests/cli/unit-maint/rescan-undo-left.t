# A rescan whose import the firmware refuses takes back out the drives it
# scanned in. One it cannot take out is named with what it leaves (attached
# in no unit, carrying a mirror no rescan of the older controllers imports)
# and the commands that put it right. The drive's removal and a rescan
# then bring the mirror in whole, and the kernel is told of it.
machine: rescan-undo-left.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0E:0x00C2): Lark controller message not found
!
!
! Error: /c0/p3 was scanned in and could not be taken back out: it is attached in no unit, and any unit it carries is not imported. To put it right: /c0/p3 remove, then /c0 rescan.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: /c0/p2 was scanned in and taken back out: any unit it carries is not imported. To put it right: /c0 rescan.
!
exit 1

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
