# Where a lasting fault hides which state a rescan left, each drive is named
# with the read that tells the states apart and each state's way back. c1
# (family 6): the status read of p2, scanned in, fails, and so does the read
# of whether a drive is there; a rescan puts it right. c0 (family 3): after
# u0 is removed, the rescan imports u0, then cannot read its drives: u0 is
# named with its way back, and p0 to p3, whose units cannot be read, each
# with the listing that tells whether it is in a unit. The listing shows p0
# and p1 in u0 and p2 and p3, which carry the exported mirror, in no unit:
# u0 goes out, then the two drives, and one rescan brings both mirrors in
# whole, each with its device.
machine: ../../machines/rescan-unsure-ways-back.json

$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot read /c1/p2.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c1/p3.
! (0x09:0x0005): Input/output error
!
! Error: /c1/p2 was scanned, and whether a drive is there could not be read. To put it right: /c1 rescan.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c0/u0 remove quiet
| Removing /c0/u0 ... Done.
|
|
exit 0

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: Cannot read /c0/p1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p2.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p3.
! (0x09:0x0005): Input/output error
!
! Error: /c0/u0 is left on the controller without a device in the operating system: it could not be exported again. To put it right: /c0/u0 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
! Error: /c0/p0 was scanned in and could not be taken back out: whether it is in a unit could not be read. To put it right: /c0 show; if it lists /c0/p0 in a unit, /c0/uN remove for that unit, then /c0 rescan; otherwise /c0/p0 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
! Error: /c0/p1 was scanned in and could not be taken back out: whether it is in a unit could not be read. To put it right: /c0 show; if it lists /c0/p1 in a unit, /c0/uN remove for that unit, then /c0 rescan; otherwise /c0/p1 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
! Error: /c0/p2 was scanned in and could not be taken back out: whether it is in a unit could not be read. To put it right: /c0 show; if it lists /c0/p2 in a unit, /c0/uN remove for that unit, then /c0 rescan; otherwise /c0/p2 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
! Error: /c0/p3 was scanned in and could not be taken back out: whether it is in a unit could not be read. To put it right: /c0 show; if it lists /c0/p3 in a unit, /c0/uN remove for that unit, then /c0 rescan; otherwise /c0/p3 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
exit 1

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
| p3     OK               -      232.88 GB   488397168     QD000300041721      
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c0/u0 remove quiet
| Removing /c0/u0 ... Done.
|
|
exit 0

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
| Found the following unit(s): [/c0/u0, /c0/u1].
| Found the following drive(s): [none].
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
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
