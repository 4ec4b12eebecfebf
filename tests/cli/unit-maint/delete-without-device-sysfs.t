# Sysfs form: a unit whose devices the kernel does not hold (made with
# noscan, or left by a failed undo) can still be deleted, and a LUN the
# kernel holds after an absent one goes with its unit.
machine: ../../machines/sysfs-unit-without-device.json

$ qv_cli_sim /c0 add type=single disk=2 noscan
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u1.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c0/u1 to [on] ... Done.
|
exit 0

$ qv_cli_sim /c0/u1 del q
| Deleting unit c0/u1 ...Done.
|
|
exit 0

# u0 has two volumes; the kernel lists only its LUN 1.
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:1
exit 0

$ qv_cli_sim /c0/u0 del q
| Deleting unit c0/u0 ...Done.
|
|
exit 0

$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
exit 0
