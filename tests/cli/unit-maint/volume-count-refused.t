# A controller that keeps no volume count refuses to read it: each unit is
# one LUN to the kernel, so creates and deletes tell the kernel of LUN 0.
machine: volume-count-refused.json

$ qv_cli_sim /c0 add type=raid1 disk=2:3
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u1.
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
$ qv_cli_sim /c0/u0 del q
| Deleting unit c0/u0 ...Done.
|
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
