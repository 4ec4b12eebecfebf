# The rebuild schedule of a newer controller in both command styles; every
# change is read back by the next command.
# c1 (family 4) starts with one rebuild window, Sunday 01:00 for 4 hours.
$ qv_cli_sim /c1 show rebuild
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	-  	-   		-          	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
exit 0

$ qv_cli_sim /c1 add rebuild=mon:2:3
| Added scheduled rebuild to slot 2 on day=[Mon], hour=[2], duration=[3] hrs.
|
|
exit 0

# The old style names the day by its number.
$ qv_cli_sim sched rebuild c1 add d1 h2 t3
| Added scheduled rebuild to slot 3 on day=[1], hour=[2], duration=[3] hrs.
|
|
exit 0

$ qv_cli_sim /c1 add rebuild=Sat:23:24
| Added scheduled rebuild to slot 4 on day=[Sat], hour=[23], duration=[24] hrs.
|
|
exit 0

$ qv_cli_sim /c1 add rebuild=sun:12:9
| Added scheduled rebuild to slot 5 on day=[Sun], hour=[12], duration=[9] hrs.
|
|
exit 0

$ qv_cli_sim sched rebuild c1
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	Mon	2:00am		 3 hr(s)	enabled
| 3	Mon	2:00am		 3 hr(s)	enabled
| 4	Sat	11:00pm		24 hr(s)	enabled
| 5	Sun	12:00pm		 9 hr(s)	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
exit 0

$ qv_cli_sim /c1 del rebuild=3
| Removing scheduled rebuild slot 3 ... Done.
|
exit 0

$ qv_cli_sim sched rebuild c1 remove 2
| Removing scheduled rebuild slot 2 ... Done.
|
exit 0

# An empty slot is emptied again.
$ qv_cli_sim /c1 del rebuild=7
| Removing scheduled rebuild slot 7 ... Done.
|
exit 0

$ qv_cli_sim sched rebuild c1 disable
| Disabling scheduled rebuilds on controller /c1 ...Done.
|
exit 0

$ qv_cli_sim /c1 show rebuild
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	disabled
| 2	-  	-   		-          	disabled
| 3	-  	-   		-          	disabled
| 4	Sat	11:00pm		24 hr(s)	disabled
| 5	Sun	12:00pm		 9 hr(s)	disabled
| 6	-  	-   		-          	disabled
| 7	-  	-   		-          	disabled
|
exit 0

# The freed slots are taken first.
$ qv_cli_sim /c1 add rebuild=wed:0:1
| Added scheduled rebuild to slot 2 on day=[Wed], hour=[0], duration=[1] hrs.
|
|
exit 0

$ qv_cli_sim sched rebuild c1 enable
| Enabling scheduled rebuilds on controller /c1 ...Done.
|
exit 0

$ qv_cli_sim /c1 show rebuild
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	Wed	12:00am		 1 hr(s)	enabled
| 3	-  	-   		-          	enabled
| 4	Sat	11:00pm		24 hr(s)	enabled
| 5	Sun	12:00pm		 9 hr(s)	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
exit 0

# The same on the other newer families.
$ qv_cli_sim /c2 add rebuild=fri:18:6
| Added scheduled rebuild to slot 2 on day=[Fri], hour=[18], duration=[6] hrs.
|
|
exit 0

$ qv_cli_sim sched rebuild c3 add d4 h7 t2
| Added scheduled rebuild to slot 2 on day=[4], hour=[7], duration=[2] hrs.
|
|
exit 0

$ qv_cli_sim sched rebuild c3 disable
| Disabling scheduled rebuilds on controller /c3 ...Done.
|
exit 0

$ qv_cli_sim /c3 del rebuild=1
| Removing scheduled rebuild slot 1 ... Done.
|
exit 0

# The listing over all controllers passes over c0, which has no schedules.
$ qv_cli_sim show rebuild
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	Wed	12:00am		 1 hr(s)	enabled
| 3	-  	-   		-          	enabled
| 4	Sat	11:00pm		24 hr(s)	enabled
| 5	Sun	12:00pm		 9 hr(s)	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
| Rebuild Schedule for Controller /c2
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	Fri	6:00pm		 6 hr(s)	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
| Rebuild Schedule for Controller /c3
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	-  	-   		-          	disabled
| 2	Thu	7:00am		 2 hr(s)	disabled
| 3	-  	-   		-          	disabled
| 4	-  	-   		-          	disabled
| 5	-  	-   		-          	disabled
| 6	-  	-   		-          	disabled
| 7	-  	-   		-          	disabled
|
exit 0

# Refusals; nothing is written.
$ qv_cli_sim /c1 add rebuild=mon:3
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add rebuild=mon:24:1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add rebuild=mon:3:0
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add rebuild=mon:3:25
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add rebuild=mon:99999999999:1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add rebuild=mon:1:4294967297
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add rebuild=monday:3:1
! Error: (CLI:061) Invalid background task day specification.
!
!
exit 1

$ qv_cli_sim /c1 add rebuild=mon:3:1:2
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim /c1 add rebuild=
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim /c1 del rebuild=0
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim /c1 del rebuild=8
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim /c1 del rebuild=99999999999
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim /c1 del rebuild=4294967297
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add d7 h1 t1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add d1 h24 t1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add d1 h1 t0
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add d1 h1 t25
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add day1 h1 t1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add h1 d1 t1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add d1 h1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add d1 h99999999999 t1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 add d1 h2 t3 extra
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 remove
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 remove 8
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 remove x
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 remove 99999999999
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 remove 2 extra
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 enable now
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched rebuild c1 start
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

# Nothing above changed the schedule.
$ qv_cli_sim sched rebuild c1
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	Wed	12:00am		 1 hr(s)	enabled
| 3	-  	-   		-          	enabled
| 4	Sat	11:00pm		24 hr(s)	enabled
| 5	Sun	12:00pm		 9 hr(s)	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
exit 0

# The older family has no schedules.
$ qv_cli_sim /c0 show rebuild
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim sched rebuild c0
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 add rebuild=mon:1:1
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1

$ qv_cli_sim /c0 del rebuild=1
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1

# The controller is named after the task word; a missing one names none.
$ qv_cli_sim sched rebuild
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim sched rebuild c9
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim sched weekly c1
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1
