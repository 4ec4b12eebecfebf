# The sysfs form: a delete or export whose volume-count read the firmware
# refuses once takes away every device the kernel lists at the unit's
# target, and gives all of them back when the controller refuses the request.
machine: volume-count-refused-once-sysfs.json

$ qv_cli_sim /c0/u1 remove q
| Removing /c0/u1 ... Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c1/u1 del q
| Deleting unit c1/u1 ...Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 0:0:0:1
| 0:0:1:0
| 0:0:1:1
| 1:0:0:0
| 1:0:0:1
| 1:0:1:0
| 1:0:1:1
exit 0
$ qv_cli_sim /c0/u0 remove q
| Removing /c0/u0 ... Done.
|
|
exit 0
$ qv_cli_sim /c1/u0 del q
| Deleting unit c1/u0 ...Done.
|
|
exit 0
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:1:0
| 0:0:1:1
| 1:0:1:0
| 1:0:1:1
exit 0
