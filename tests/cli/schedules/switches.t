# The schedule switches of the set verb: each state read back by the next
# command. Family 4 has no basic verify; families 6 and 8 do.

$ qv_cli_sim /c1 set rebuild=disable
| Disabling scheduled rebuilds on controller /c1 ...Done.
|
exit 0

$ qv_cli_sim /c1 set rebuild=enable
| Enabling scheduled rebuilds on controller /c1 ...Done.
|
exit 0

$ qv_cli_sim /c1 set verify=disable
| Disabling scheduled verifies on controller /c1 ... Done.
|
exit 0

$ qv_cli_sim /c1 show verify
|
| Verify Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	5:00am		 4 hr(s)	disabled
| 2	-  	-   		-          	disabled
| 3	-  	-   		-          	disabled
| 4	-  	-   		-          	disabled
| 5	-  	-   		-          	disabled
| 6	-  	-   		-          	disabled
| 7	-  	-   		-          	disabled
|
|
exit 0

$ qv_cli_sim /c1 set verify=enable
| Enabling scheduled verifies on controller /c1 ... Done.
|
exit 0

$ qv_cli_sim /c1 set verify=basic
! Error: (CLI:146) Basic/Advanced Verify not supported for specified controller.
!
!
exit 1

$ qv_cli_sim /c3 set verify=basic pref=mon:14
| Setting /c3 basic verify preferred time to [Mon, 2:00PM] ... Done.
|
exit 0

$ qv_cli_sim /c3 show verify
| /c3 basic verify weekly preferred start: Monday, 2:00PM
|
exit 0

$ qv_cli_sim /c3 set verify=basic pref=fri:24
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c3 set verify=basic pref=fri:3pm
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c3 set verify=basic pref=xyz:3
! Error: (CLI:061) Invalid background task day specification.
!
!
exit 1

$ qv_cli_sim /c3 set verify=basic now
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim /c2 set verify=bogus
! Error: (CLI:064) Invalid set verify command.
!
!
exit 1
