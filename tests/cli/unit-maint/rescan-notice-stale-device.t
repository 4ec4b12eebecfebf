# A rescan whose notice fails takes back from the kernel only the devices its
# notices added: unit 1's device, which the kernel had before the rescan,
# stays listed after the refused notice of unit 2 undoes the import.
machine: rescan-notice-stale-device.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/p2, /c0/p3, /c0/p4 and /c0/p5 were scanned in and taken back out: any units they carry are not imported. To put it right: /c0 rescan.
!
exit 1
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR4008    6         2        1       0       3       2      -        
|
exit 0
