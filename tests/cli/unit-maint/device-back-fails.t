# A delete or remove that the controller refuses after the kernel let go of
# the unit's device, and the kernel then refuses to take the device back, on
# both command sets: the refusal ends the command, then the unit is named
# as having no device, with the kernel's error and the commands that tell
# the kernel of it; exit 1. The units stay, the kernel lists neither until
# those commands run.
machine: device-back-fails.json

$ qv_cli_sim /c0/u0 del quiet
| Deleting unit c0/u0 ...Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
! Error: /c0/u0 is left on the controller without its device in the operating system: it could not be told of it again. To put it right: /c0/u0 remove, then /c0 rescan.
! (0x0B:0x0046): Failed to add device node for new unit
!
exit 1
$ qv_cli_sim /c1/u0 remove quiet
| Removing /c1/u0 ... Failed.
! Unit busy 
!
!
! Error: /c1/u0 is left on the controller without its device in the operating system: it could not be told of it again. To put it right: /c1/u0 remove, then /c1 rescan.
! (0x0B:0x0046): Failed to add device node for new unit
!
exit 1
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         2        1       0       3       -      -        
| c1    QV-HR6024    24        2        1       0       3       2      -        
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
exit 0
$ qv_cli_sim /c0/u0 remove
< y
| Removing /c0/u0 will take the unit offline.
| Do you want to continue ? Y|N [N]: Removing /c0/u0 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u0].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim /c1/u0 remove
< y
| Removing /c1/u0 will take the unit offline.
| Do you want to continue ? Y|N [N]: Removing /c1/u0 ... Done.
|
|
exit 0
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u0].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         2        1       0       3       -      -        
| c1    QV-HR6024    24        2        1       0       3       2      -        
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
