# Sysfs form. c0: the scan of the new unit u1 is written and only the close
# of the host's scan file fails: the kernel holds u1, and the run says so.
# c1: the scan is refused: the kernel has no device of u1, and the run names
# the commands that tell it of u1; they do.
machine: split-kernel-sysfs.json

$ qv_cli_sim /c0/u0 migrate type=single
| Sending migration message to /c0/u0 ... Done.
| Split or migrate u0 to [u0, u1].
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/u1 has its device in the operating system: the notice failed after it was added.
!
exit 1
$ qv_cli_sim /c1/u0 migrate type=single
| Sending migration message to /c1/u0 ... Done.
| Split or migrate u0 to [u0, u1].
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c1/u1 was split off and has no device in the operating system: it could not be told of it. To put it right: /c1/u1 remove, then /c1 rescan.
! (0x0B:0x0046): Failed to add device node for new unit
!
exit 1
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 0:0:1:0
| 1:0:0:0
exit 0
$ qv_cli_sim /c1/u1 remove
< y
| Removing /c1/u1 will take the unit offline.
| Do you want to continue ? Y|N [N]: Removing /c1/u1 ... Done.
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
| 0:0:1:0
| 1:0:0:0
| 1:0:1:0
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SINGLE    OK             -       -       -       465.762   ON     OFF    
| u1    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
