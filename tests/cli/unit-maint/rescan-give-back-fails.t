# A rescan whose notice fails takes its import back, but a unit whose device
# the kernel will not let go of stays imported and is named, so that no
# device outlives its unit: u1 keeps its device, u2 goes back to its drives
# and its drives back out of their slots. The next rescan brings u2 back.
machine: rescan-give-back-fails.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/u1 is left on the controller with its device: the operating system could not be told to let go of it.
! (0x0B:0x0045): Failed to remove device node; Are all filesystems unmounted?
!
! Error: /c0/p4 and /c0/p5 were scanned in and taken back out: any units they carry are not imported. To put it right: /c0 rescan.
!
exit 1
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c1/u1 is left on the controller with its device: the operating system could not be told to let go of it.
! (0x0B:0x0045): Failed to remove device node; Are all filesystems unmounted?
!
! Error: /c1/p4 and /c1/p5 were scanned in and taken back out: any units they carry are not imported. To put it right: /c1 rescan.
!
exit 1
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         4        2       0       3       -      -        
| c1    QV-HR4008    6         4        2       0       3       2      -        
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
| Host: scsi1 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u2].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u2].
| Found the following drive(s): [none].
|
exit 0
