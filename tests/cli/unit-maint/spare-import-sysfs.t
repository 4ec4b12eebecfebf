# Sysfs form: a spare has no device of the kernel, on both command sets,
# however it came to the controller. On c0 the mirror u0 and the spare u1
# are removed and the rescan imports both: the kernel is told of u0 alone.
# On c1 the spare is removed and imported back: the kernel is told of
# nothing. Deleting the spare then leaves no device of a unit that is gone.
machine: spare-import-sysfs.json

$ qv_cli_sim /c0/u0 remove q
| Removing /c0/u0 ... Done.
|
|
exit 0
$ qv_cli_sim /c0/p2 remove
< y
| Removing /c0/p2 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c0/p2 ... Done.
|
|
exit 0
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 1:0:0:0
exit 0
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u0, /c0/u1].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 1:0:0:0
exit 0
$ qv_cli_sim /c0/u1 del q
| Deleting unit c0/u1 ...Done.
|
|
exit 0
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 1:0:0:0
exit 0

$ qv_cli_sim /c1/u1 remove q
| Removing /c1/u1 ... Done.
|
|
exit 0
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u1].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 1:0:0:0
exit 0
$ qv_cli_sim /c1/u1 del q
| Deleting unit c1/u1 ...Done.
|
|
exit 0
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 1:0:0:0
exit 0
