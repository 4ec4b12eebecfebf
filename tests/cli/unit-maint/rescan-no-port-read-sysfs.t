# The rescan of all controllers under an I/O error lasting from its first
# read of a port, on a newer controller (family 8) in the sysfs form: no
# port could be read, so it fails and names each port and the controller
# with its way back, exit 1. Once the fault is gone, that rescan imports the
# mirror waiting on p2 and p3 whole and the kernel scans its device in.
machine: rescan-no-port-read-sysfs.json

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: Cannot read /c0/p0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p2.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p3.
! (0x09:0x0005): Input/output error
!
! Error: /c0 was not rescanned: none of its ports could be read or scanned. To put it right: /c0 rescan.
!
exit 1

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
exit 0

$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 0:0:1:0
exit 0
