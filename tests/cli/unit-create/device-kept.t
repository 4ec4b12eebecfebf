# A create of a two-volume unit whose notice the kernel refuses for LUN 1,
# and whose LUN 0 the kernel then will not let go of, on families 6 and 8:
# the notice's error ends the command, and the unit is kept (deleting it
# would leave the kernel a device of no unit) and named with the kernel's
# error and the command that deletes it; exit 1. The kernel keeps LUN 0 of
# the kept unit until that command deletes the unit and its device.
machine: device-kept.json

$ qv_cli_sim /c0 add type=raid1 disk=0:1 v0=100
| Creating new unit on controller /c0 ...  Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/u0 is left on the controller with its device in the operating system: the operating system could not be told to let go of it. To put it right: /c0/u0 del.
! (0x0B:0x0045): Failed to remove device node; Are all filesystems unmounted?
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=0:1 v0=100
| Creating new unit on controller /c1 ...  Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c1/u0 is left on the controller with its device in the operating system: the operating system could not be told to let go of it. To put it right: /c1/u0 del.
! (0x0B:0x0045): Failed to remove device node; Are all filesystems unmounted?
!
exit 1
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    4         2        1       0       3       2      -        
| c1    QV-OS8008i   2         2        1       0       3       2      -        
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
$ qv_cli_sim /c0/u0 del
< y
| Deleting /c0/u0 will cause the data on the unit to be permanently lost.
| Do you want to continue ? Y|N [N]: Deleting unit c0/u0 ...Done.
|
|
exit 0
$ qv_cli_sim /c1/u0 del
< y
| Deleting /c1/u0 will cause the data on the unit to be permanently lost.
| Do you want to continue ? Y|N [N]: Deleting unit c1/u0 ...Done.
|
|
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    4         2        0       0       3       2      -        
| c1    QV-OS8008i   2         2        0       0       3       2      -        
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
exit 0
