# A create whose read of the new unit's flags fails, on every family: the
# kernel cannot be told of the unit, so the unit is deleted again and the
# read's error ends the command. No unit is left, and the kernel lists none.
# The same holds for a unit the kernel is not to be told of (noscan): the
# create that fails leaves no unit.
machine: flags-read-fails.json

$ qv_cli_sim /c0 add type=raid1 disk=0:1
| Creating new unit on controller /c0 ...  Failed.
! (0x0E:0x04C7): Aborted command
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=0:1
| Creating new unit on controller /c1 ...  Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=0:1 noscan
| Creating new unit on controller /c1 ...  Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c2 add type=raid1 disk=0:1
| Creating new unit on controller /c2 ...  Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c3 add type=raid1 disk=0:1
| Creating new unit on controller /c3 ...  Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    4         2        0       0       3       -      -        
| c1    QV-HR4012    4         2        0       0       3       2      -        
| c2    QV-HR6024    4         2        0       0       3       2      -        
| c3    QV-OS8008i   2         2        0       0       3       2      -        
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
exit 0
