# The rebuild words and the refusals of unit types and families.
machine: maint.json

# No drive, a second task word, a stray word, a drive named twice, a list
# longer than a request can carry, a port beyond any handle.
$ qv_cli_sim /c0/u0 start rebuild
! Error: (CLI:068) Invalid start command.
!
!
exit 1
$ qv_cli_sim /c0/u0 start rebuild verify disk=5
! Error: (CLI:068) Invalid start command.
!
!
exit 1
$ qv_cli_sim /c0/u0 start rebuild disk=5 now
! Error: (CLI:068) Invalid start command.
!
!
exit 1
$ qv_cli_sim /c0/u0 start rebuild disk=4 disk=4
! Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.
!
!
exit 1
$ qv_cli_sim /c0/u0 start rebuild disk=0-200
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c0/u0 start rebuild disk=300
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c0/u0 start rebuild disk=5-3
| Disks specified in a range must be in ascending order.
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c0/u0 start rebuild disk=p5
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c0/u0 start help
|   /cx/ux start rebuild disk=<p:-p...> [ignoreECC] 
|   /cx/ux start verify
|
|
exit 0
# A drive that is no good drive is listed.
$ qv_cli_sim /c1/u1 start rebuild disk=9:11
| The following drive(s) cannot be used [9, 11].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
# Only the older family pauses and resumes; a RAID-0 has no rebuild at all.
$ qv_cli_sim /c1/u1 pause rebuild
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
$ qv_cli_sim /c1/u1 resume rebuild
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
$ qv_cli_sim /c0/u3 pause rebuild
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1
$ qv_cli_sim /c0/u3 start rebuild disk=6
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1
$ qv_cli_sim maint rebuild c0 u3 p6
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1
$ qv_cli_sim /c0/u0 pause rebuild now
! Error: (CLI:074) Invalid pause command.
!
!
exit 1
$ qv_cli_sim /c0/u0 resume
! Error: (CLI:076) Invalid resume command.
!
!
exit 1
$ qv_cli_sim /c0/u0 resume now
! Error: (CLI:076) Invalid resume command.
!
!
exit 1
$ qv_cli_sim /c0/u0 stop rebuild
! Error: (CLI:071) Invalid stop command.
!
!
exit 1
$ qv_cli_sim maint rebuild c0 u0 p5 now
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim maint rebuild c0 u0 go
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
# The controller refuses: u1 is not rebuilding.
$ qv_cli_sim /c0/u1 pause rebuild
| Sending rebuild pause request to /c0/u1 ... Failed.
! (0x0B:0x0040): Unit is not rebuilding
!
!
exit 1
