# As device-back-fails.t, in the sysfs form: the delete refused after the
# kernel let go of the unit's device, and the kernel refusing it back, names
# the unit as having no device; exit 1.
machine: device-back-fails-sysfs.json

$ qv_cli_sim /c0/u0 del quiet
| Deleting unit c0/u0 ...Failed.
! Unit busy 
!
!
! Error: /c0/u0 has no device in the operating system: it could not be told of it again.
! (0x0B:0x0046): Failed to add device node for new unit
!
exit 1
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
exit 0
