machine: odd-schedules.json

# Schedules as a controller may hold them: starts the tool never writes,
# full tables, a switch state of neither value, a preferred start beyond the
# week, and slot writes the controller refuses.
# c0: a start of 10065 shows as an empty row; a switch state of 0 reads as
# disabled; 90 minutes show as one hour.
$ qv_cli_sim /c0 show rebuild
|
| Rebuild Schedule for Controller /c0
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	12:00am		 1 hr(s)	disabled
| 2	Sun	12:00pm		 1 hr(s)	disabled
| 3	Sun	1:00pm		 2 hr(s)	disabled
| 4	Mon	1:00am		24 hr(s)	disabled
| 5	-  	-   		-          	disabled
| 6	Sat	11:00pm		 1 hr(s)	disabled
| 7	Fri	12:00am		10 hr(s)	disabled
|
exit 0

# The slot holding 10065 is not free: the schedule is full and stays as it was.
$ qv_cli_sim /c0 add rebuild=mon:1:1
| All rebuild schedule slots are full, delete one or more slots before adding.
|
|
exit 0

$ qv_cli_sim sched rebuild c0 add d1 h1 t1
| All rebuild schedule slots are full, delete one or more slots before adding.
|
|
exit 0

# A verify state of 3 on a basic-verify controller shows no status.
$ qv_cli_sim /c0 show verify
|
| Verify Schedule for Controller /c0
| ========================================================
| Slot	Day	Hour		Duration	AdvVerify
| --------------------------------------------------------
| 1	Sun	12:00am		 1 hr(s)	
| 2	Mon	12:00am		 1 hr(s)	
| 3	Tue	12:00am		 1 hr(s)	
| 4	Wed	12:00am		 1 hr(s)	
| 5	Thu	12:00am		 1 hr(s)	
| 6	Fri	12:00am		 1 hr(s)	
| 7	Sat	12:00am		 1 hr(s)	
|
|
exit 0

$ qv_cli_sim /c0 add verify=mon:1:1
| Verify schedule full - delete one or more slots before adding.
|
|
exit 0

$ qv_cli_sim /c0 add selftest=mon:1
| All selftest schedule slots are full, delete one or more slots before adding.
|
|
exit 0

$ qv_cli_sim sched selftest c0 add d1 h1
| All selftest schedule slots are full, delete one or more slots before adding.
|
|
exit 0

$ qv_cli_sim /c0 show selftest
|
| Selftest Schedule for Controller /c0
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	1:00am		enabled   	enabled
| 2	Mon	1:00am		enabled   	enabled
| 3	Tue	1:00am		enabled   	enabled
| 4	Wed	1:00am		enabled   	enabled
| 5	Thu	1:00am		enabled   	enabled
| 6	Fri	1:00am		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
exit 0

# Freeing a slot makes room.
$ qv_cli_sim /c0 del rebuild=5
| Removing scheduled rebuild slot 5 ... Done.
|
exit 0

$ qv_cli_sim /c0 add rebuild=tue:5:2
| Added scheduled rebuild to slot 5 on day=[Tue], hour=[5], duration=[2] hrs.
|
|
exit 0

# c1: the preferred start's day has no name; only the SMART self-test is on.
$ qv_cli_sim /c1 show verify
| /c1 basic verify weekly preferred start: -, 12:00PM
|
exit 0

$ qv_cli_sim /c1 show selftest
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		disabled   	enabled
| 2	-  	-   		disabled   	enabled
| 3	-  	-   		disabled   	enabled
| 4	-  	-   		disabled   	enabled
| 5	-  	-   		disabled   	enabled
| 6	-  	-   		disabled   	enabled
| 7	-  	-   		disabled   	enabled
|
exit 0

$ qv_cli_sim sched selftest c1 enable s0
| Sending commands to enable selftest task 0...done. 
|
|
exit 0

$ qv_cli_sim sched selftest c1
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	enabled
| 2	-  	-   		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	-  	-   		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
exit 0

# c2 refuses writes to slot 2's rebuild and self-test tasks.
$ qv_cli_sim /c2 add rebuild=mon:1:1
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim sched rebuild c2 remove 2
| Removing scheduled rebuild slot 2 ... Failed.
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c2 add selftest=mon:1
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c2 del selftest=2
| Removing scheduled selftest slot 2 ... Failed.
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c2 show rebuild
|
| Rebuild Schedule for Controller /c2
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

# The verify task of that slot is written.
$ qv_cli_sim /c2 add verify=mon:1:1
| Adding scheduled verify to timeslot 2 on day=[Mon], hour=[1],
| duration=[1] hrs.... Done.
|
exit 0
