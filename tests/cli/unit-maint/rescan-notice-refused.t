# A rescan whose notice of an imported unit the kernel refuses fails with the
# notice's error and undoes its import: the units go back to their drives,
# the drives back to their slots, and the kernel loses the units it was told
# of before (c1's first unit). Once the kernel takes the notices, a rescan
# imports them all.
machine: rescan-notice-refused.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/p2 and /c0/p3 were scanned in and taken back out: any units they carry are not imported. To put it right: /c0 rescan.
!
exit 1
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c1/p2, /c1/p3, /c1/p4 and /c1/p5 were scanned in and taken back out: any units they carry are not imported. To put it right: /c1 rescan.
!
exit 1
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         2        1       0       3       -      -        
| c1    QV-HR4008    6         2        1       0       3       2      -        
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u1, /c1/u2].
| Found the following drive(s): [none].
|
exit 0
