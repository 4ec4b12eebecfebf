# A delete or remove that the controller refuses after the kernel let go of
# the unit's device, and the kernel then refuses to take the device back, on
# both command sets: the refusal ends the command, then the unit is named
# as having no device, with the kernel's error; exit 1. The units stay, the
# kernel lists neither.
machine: device-back-fails.json

$ qv_cli_sim /c0/u0 del quiet
| Deleting unit c0/u0 ...Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
! Error: /c0/u0 has no device in the operating system: it could not be told of it again.
! (0x0B:0x0046): Failed to add device node for new unit
!
exit 1
$ qv_cli_sim /c1/u0 remove quiet
| Removing /c1/u0 ... Failed.
! Unit busy 
!
!
! Error: /c1/u0 has no device in the operating system: it could not be told of it again.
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
