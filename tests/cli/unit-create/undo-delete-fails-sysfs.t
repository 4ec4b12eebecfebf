# The sysfs form, on families 3, 4 and 8: a create whose notice the kernel
# refuses, and whose delete of the new unit is refused too: the notice's
# error ends the command, then the unit left behind is named, with no device
# in the kernel, the delete's error and the command that deletes it; exit 1.
# That command does.
machine: undo-delete-fails-sysfs.json

$ qv_cli_sim /c0 add type=raid1 disk=0:1
| Creating new unit on controller /c0 ...  Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/u0 is left on the controller, with no device in the operating system: it could not be deleted again. To put it right: /c0/u0 del.
! (0x0E:0x04C1): SGL has too many entries
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=0:1
| Creating new unit on controller /c1 ...  Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c1/u0 is left on the controller, with no device in the operating system: it could not be deleted again. To put it right: /c1/u0 del.
! Unit busy 
!
exit 1
$ qv_cli_sim /c2 add type=raid1 disk=0:1
| Creating new unit on controller /c2 ...  Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c2/u0 is left on the controller, with no device in the operating system: it could not be deleted again. To put it right: /c2/u0 del.
! Unit busy 
!
exit 1
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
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
$ qv_cli_sim /c2/u0 del
< y
| Deleting /c2/u0 will cause the data on the unit to be permanently lost.
| Do you want to continue ? Y|N [N]: Deleting unit c2/u0 ...Done.
|
|
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    4         2        0       0       3       -      -        
| c1    QV-HR4008    4         2        0       0       3       2      -        
| c2    QV-OS8008i   2         2        0       0       3       2      -        
|
exit 0
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
exit 0
