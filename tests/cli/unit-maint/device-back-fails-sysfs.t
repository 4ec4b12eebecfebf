# As device-back-fails.t, in the sysfs form: the delete refused after the
# kernel let go of the unit's device, and the kernel refusing it back, names
# the unit as having no device; exit 1.
machine: device-back-fails-sysfs.json

$ qv_cli_sim /c0/u0 del quiet
| Deleting unit c0/u0 ...Failed.
! Unit busy 
!
!
! Error: /c0/u0 is left on the controller without its device in the operating system: it could not be told of it again. To put it right: /c0/u0 remove, then /c0 rescan.
! (0x0B:0x0046): Failed to add device node for new unit
!
exit 1
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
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
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
exit 0
