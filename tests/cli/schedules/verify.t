# The verify schedule. c1 (family 4) has no basic verify: its table shows
# the schedule's switch. c2 and c3 (families 6 and 8) know basic verify and
# start in it, which shows the weekly preferred start instead of the slots.
$ qv_cli_sim /c1 show verify
|
| Verify Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	5:00am		 4 hr(s)	enabled
| 2	-  	-   		-          	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
|
exit 0

$ qv_cli_sim /c1 add verify=tue:23:12
| Adding scheduled verify to timeslot 2 on day=[Tue], hour=[23],
| duration=[12] hrs.... Done.
|
exit 0

$ qv_cli_sim sched verify c1 add d3 h0 t24
| Adding scheduled verify to timeslot 3 on day=[3], hour=[0],
| duration=[24] hrs.... Done.
|
exit 0

$ qv_cli_sim sched verify c1 disable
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
| 2	Tue	11:00pm		12 hr(s)	disabled
| 3	Wed	12:00am		24 hr(s)	disabled
| 4	-  	-   		-          	disabled
| 5	-  	-   		-          	disabled
| 6	-  	-   		-          	disabled
| 7	-  	-   		-          	disabled
|
|
exit 0

# Without basic verify the last task and an empty slot can be removed.
$ qv_cli_sim /c1 del verify=1
| Removing scheduled verify slot 1 ... Done.
|
exit 0

$ qv_cli_sim sched verify c1 remove 3
| Removing scheduled verify slot 3 ... Done.
|
exit 0

$ qv_cli_sim /c1 del verify=2
| Removing scheduled verify slot 2 ... Done.
|
exit 0

$ qv_cli_sim /c1 del verify=2
| Removing scheduled verify slot 2 ... Done.
|
exit 0

$ qv_cli_sim sched verify c1 enable
| Enabling scheduled verifies on controller /c1 ... Done.
|
exit 0

$ qv_cli_sim sched verify c1
|
| Verify Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	-  	-   		-          	enabled
| 2	-  	-   		-          	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
|
exit 0

# Basic verify: the preferred start alone.
$ qv_cli_sim /c2 show verify
| /c2 basic verify weekly preferred start: Friday, 12:00AM
|
exit 0

# A new-style add or del in basic mode warns first; the old style does not.
$ qv_cli_sim /c2 add verify=wed:4:2
| WARNING: A background verify task will be added to the schedule,
| however, this operation is associated with Advanced Verify only,
| and not Basic Verify.
|
| Adding scheduled verify to timeslot 2 on day=[Wed], hour=[4],
| duration=[2] hrs.... Done.
|
exit 0

$ qv_cli_sim sched verify c2 add d6 h13 t1
| Adding scheduled verify to timeslot 3 on day=[6], hour=[13],
| duration=[1] hrs.... Done.
|
exit 0

$ qv_cli_sim /c2 del verify=5
| WARNING: A background verify task may be deleted from the schedule,
| however, this operation is associated with Advanced Verify only,
| and not Basic Verify.
|
| Cannot delete a task that does not exist.
|
exit 0

$ qv_cli_sim sched verify c2 enable
| Enabling scheduled verifies on controller /c2 ... Done.
|
exit 0

$ qv_cli_sim /c2 show verify
|
| Verify Schedule for Controller /c2
| ========================================================
| Slot	Day	Hour		Duration	AdvVerify
| --------------------------------------------------------
| 1	Sun	5:00am		 4 hr(s)	on
| 2	Wed	4:00am		 2 hr(s)	on
| 3	Sat	1:00pm		 1 hr(s)	on
| 4	-  	-   		-          	on
| 5	-  	-   		-          	on
| 6	-  	-   		-          	on
| 7	-  	-   		-          	on
|
|
exit 0

$ qv_cli_sim /c2 del verify=2
| Removing scheduled verify timeslot [2]... Done.
|
exit 0

$ qv_cli_sim sched verify c2 remove 1
| Removing scheduled verify timeslot [1]... Done.
|
exit 0

# The last advanced verify task stays.
$ qv_cli_sim /c2 del verify=3
| Cannot delete last scheduled task. At least one task must remain.
|
exit 0

$ qv_cli_sim sched verify c2 remove 1
| Cannot delete a task that does not exist.
|
exit 0

$ qv_cli_sim sched verify c2
|
| Verify Schedule for Controller /c2
| ========================================================
| Slot	Day	Hour		Duration	AdvVerify
| --------------------------------------------------------
| 1	-  	-   		-          	on
| 2	-  	-   		-          	on
| 3	Sat	1:00pm		 1 hr(s)	on
| 4	-  	-   		-          	on
| 5	-  	-   		-          	on
| 6	-  	-   		-          	on
| 7	-  	-   		-          	on
|
|
exit 0

$ qv_cli_sim sched verify c2 disable
| Disabling scheduled verifies on controller /c2 ... Done.
|
exit 0

$ qv_cli_sim sched verify c2
| /c2 basic verify weekly preferred start: Friday, 12:00AM
|
exit 0

# Family 8 alike.
$ qv_cli_sim sched verify c3 enable
| Enabling scheduled verifies on controller /c3 ... Done.
|
exit 0

$ qv_cli_sim /c3 add verify=thu:14:5
| Adding scheduled verify to timeslot 2 on day=[Thu], hour=[14],
| duration=[5] hrs.... Done.
|
exit 0

$ qv_cli_sim /c3 del verify=1
| Removing scheduled verify timeslot [1]... Done.
|
exit 0

$ qv_cli_sim /c3 show verify
|
| Verify Schedule for Controller /c3
| ========================================================
| Slot	Day	Hour		Duration	AdvVerify
| --------------------------------------------------------
| 1	-  	-   		-          	on
| 2	Thu	2:00pm		 5 hr(s)	on
| 3	-  	-   		-          	on
| 4	-  	-   		-          	on
| 5	-  	-   		-          	on
| 6	-  	-   		-          	on
| 7	-  	-   		-          	on
|
|
exit 0

# The listing over all controllers.
$ qv_cli_sim show verify
|
| Verify Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	-  	-   		-          	enabled
| 2	-  	-   		-          	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
| /c2 basic verify weekly preferred start: Friday, 12:00AM
|
| Verify Schedule for Controller /c3
| ========================================================
| Slot	Day	Hour		Duration	AdvVerify
| --------------------------------------------------------
| 1	-  	-   		-          	on
| 2	Thu	2:00pm		 5 hr(s)	on
| 3	-  	-   		-          	on
| 4	-  	-   		-          	on
| 5	-  	-   		-          	on
| 6	-  	-   		-          	on
| 7	-  	-   		-          	on
|
|
exit 0

# Refusals.
$ qv_cli_sim /c1 add verify=tue:23
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add verify=tue:-1:2
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add verify=tue:2:99999999999
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add verify=xyz:3:1
! Error: (CLI:061) Invalid background task day specification.
!
!
exit 1

$ qv_cli_sim /c1 add verify=tue:3:1x
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim /c1 del verify=9
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched verify c1 add d1 h1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched verify c1 add d1 h1 t1 t2
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched verify c1 remove 0
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched verify c1 disable now
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched verify c1 bogus
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

# In basic mode the warning comes before the day word is looked at.
$ qv_cli_sim /c2 add verify=xyz:3:1
| WARNING: A background verify task will be added to the schedule,
| however, this operation is associated with Advanced Verify only,
| and not Basic Verify.
|
! Error: (CLI:061) Invalid background task day specification.
!
!
exit 1

$ qv_cli_sim /c0 show verify
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim sched verify c0 add d1 h1 t1
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 add verify=mon:1:1
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1
