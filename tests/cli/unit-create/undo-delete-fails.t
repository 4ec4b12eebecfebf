# A create whose read after the new unit was made fails, and whose delete of
# that unit fails too, on families 3, 6 and 8: the create's own error ends
# the command, then the unit left behind is named with the delete's error
# and the command that deletes it, and the command exits 1. The unit stays
# on the controller, with no device in the kernel, until that command
# deletes it.
machine: undo-delete-fails.json

$ qv_cli_sim /c0 add type=raid1 disk=0:1
| Creating new unit on controller /c0 ...  Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c0/u0 is left on the controller, with no device in the operating system: it could not be deleted again. To put it right: /c0/u0 del.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=0:1
| Creating new unit on controller /c1 ...  Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c1/u0 is left on the controller, with no device in the operating system: it could not be deleted again. To put it right: /c1/u0 del.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c2 add type=raid1 disk=0:1
| Creating new unit on controller /c2 ...  Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c2/u0 is left on the controller, with no device in the operating system: it could not be deleted again. To put it right: /c2/u0 del.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    4         2        1       0       3       -      -        
| c1    QV-HR6024    4         2        1       0       3       2      -        
| c2    QV-OS8008i   2         2        1       0       3       2      -        
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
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
| c1    QV-HR6024    4         2        0       0       3       2      -        
| c2    QV-OS8008i   2         2        0       0       3       2      -        
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
exit 0
