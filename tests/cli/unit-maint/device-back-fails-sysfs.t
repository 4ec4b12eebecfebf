# As device-back-fails.t, in the sysfs form, on both command sets: the
# delete refused after the kernel let go of the unit's device, and the
# kernel refusing it back, names the unit as having no device, and the
# commands that tell the kernel of it; exit 1. They do.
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
$ qv_cli_sim /c1/u0 del quiet
| Deleting unit c1/u0 ...Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
! Error: /c1/u0 is left on the controller without its device in the operating system: it could not be told of it again. To put it right: /c1/u0 remove, then /c1 rescan.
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
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 1:0:0:0
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
|
exit 0
