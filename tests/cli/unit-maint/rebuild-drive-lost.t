# The rebuild's start refused, and the replacement taken out of the unit
# again but not found again as a free drive, on both command sets: the
# start's error ends the command, then the drive is named with the scan's
# error and the rescan that finds it; exit 1. The drive is no longer
# attached, and the rescan finds it.
machine: rebuild-drive-lost.json
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
! Error: /c0/p2 was taken out of /c0/u0 and could not be found again. To put it right: /c0 rescan.
! (0x0E:0x04C1): SGL has too many entries
!
exit 1
$ qv_cli_sim /c1/u0 start rebuild disk=2
| Sending rebuild start request to /c1/u0 on 1 disk(s) [2] ... Failed.
! (0x03:0x0121): Drive not degraded 
!
!
! Error: /c1/p2 was taken out of /c1/u0 and could not be found again. To put it right: /c1 rescan.
! (0x03:0x0121): Drive not degraded 
!
exit 1
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c0/p2].
|
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Done.
|
|
exit 0
