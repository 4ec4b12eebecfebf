# Self-test schedules and which self-tests run: UDMA and SMART.
$ qv_cli_sim /c1 show selftest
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

$ qv_cli_sim /c1 add selftest=mon:3
| Added scheduled selftest to slot 2 on day=[Mon], hour=[3].
|
|
exit 0

$ qv_cli_sim sched selftest c1 add d2 h13
| Added scheduled selftest to slot 3 on day=[2], hour=[13].
|
|
exit 0

$ qv_cli_sim /c1 add selftest=sat:23
| Added scheduled selftest to slot 4 on day=[Sat], hour=[23].
|
|
exit 0

$ qv_cli_sim sched selftest c1 disable s0
| Sending commands to disable selftest task 0...done.  
|
|
exit 0

$ qv_cli_sim /c1 show selftest
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		disabled   	enabled
| 2	Mon	3:00am		disabled   	enabled
| 3	Tue	1:00pm		disabled   	enabled
| 4	Sat	11:00pm		disabled   	enabled
| 5	-  	-   		disabled   	enabled
| 6	-  	-   		disabled   	enabled
| 7	-  	-   		disabled   	enabled
|
exit 0

$ qv_cli_sim sched selftest c1 disable
| Sending commands to disable all selftest tasks ... done.  
|
|
exit 0

$ qv_cli_sim sched selftest c1 enable s1
| Sending commands to enable selftest task 1...done. 
|
|
exit 0

$ qv_cli_sim sched selftest c1
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		disabled   	enabled
| 2	Mon	3:00am		disabled   	enabled
| 3	Tue	1:00pm		disabled   	enabled
| 4	Sat	11:00pm		disabled   	enabled
| 5	-  	-   		disabled   	enabled
| 6	-  	-   		disabled   	enabled
| 7	-  	-   		disabled   	enabled
|
exit 0

$ qv_cli_sim sched selftest c1 enable
| Sending commands to enable all selftest tasks ... done. 
|
|
exit 0

$ qv_cli_sim /c1 del selftest=1
| Removing scheduled selftest slot 1 ... Done.
|
exit 0

$ qv_cli_sim sched selftest c1 remove 3
| Removing scheduled selftest slot 3 ... Done.
|
exit 0

$ qv_cli_sim /c1 del selftest=6
| Removing scheduled selftest slot 6 ... Done.
|
exit 0

$ qv_cli_sim /c1 show selftest
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	-  	-   		enabled   	enabled
| 2	Mon	3:00am		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	Sat	11:00pm		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
exit 0

# The new-style switch, for one self-test or both.
$ qv_cli_sim /c2 set selftest=disable task=smart
| Sending commands to disable SMART selftest...done.  
|
|
exit 0

$ qv_cli_sim /c2 show selftest
|
| Selftest Schedule for Controller /c2
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	disabled
| 2	-  	-   		enabled   	disabled
| 3	-  	-   		enabled   	disabled
| 4	-  	-   		enabled   	disabled
| 5	-  	-   		enabled   	disabled
| 6	-  	-   		enabled   	disabled
| 7	-  	-   		enabled   	disabled
|
exit 0

$ qv_cli_sim /c2 set selftest=disable task=udma
| Sending commands to disable UDMA selftest...done.  
|
|
exit 0

$ qv_cli_sim /c2 set selftest=enable task=smart
| Sending commands to enable SMART selftest...done. 
|
|
exit 0

$ qv_cli_sim /c2 show selftest
|
| Selftest Schedule for Controller /c2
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

$ qv_cli_sim /c3 set selftest=disable
| Sending commands to disable all selftests...done.  
|
|
exit 0

$ qv_cli_sim /c3 add selftest=fri:0
| Added scheduled selftest to slot 2 on day=[Fri], hour=[0].
|
|
exit 0

$ qv_cli_sim show selftest
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	-  	-   		enabled   	enabled
| 2	Mon	3:00am		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	Sat	11:00pm		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
| Selftest Schedule for Controller /c2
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
| Selftest Schedule for Controller /c3
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		disabled   	disabled
| 2	Fri	12:00am		disabled   	disabled
| 3	-  	-   		disabled   	disabled
| 4	-  	-   		disabled   	disabled
| 5	-  	-   		disabled   	disabled
| 6	-  	-   		disabled   	disabled
| 7	-  	-   		disabled   	disabled
|
exit 0

$ qv_cli_sim /c3 set selftest=enable
| Sending commands to enable all selftests...done. 
|
|
exit 0

$ qv_cli_sim /c3 show selftest
|
| Selftest Schedule for Controller /c3
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	enabled
| 2	Fri	12:00am		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	-  	-   		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
exit 0

# Refusals; the progress text comes before the check of what follows.
$ qv_cli_sim /c1 add selftest=mon:3:2
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim /c1 add selftest=mon
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add selftest=mon:24
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add selftest=mon:99999999999
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim /c1 add selftest=funday:2
! Error: (CLI:061) Invalid background task day specification.
!
!
exit 1

$ qv_cli_sim /c1 del selftest=8
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched selftest c1 add d1
! Error: (CLI:049) Invalid background task time specification.
!
!
exit 1

$ qv_cli_sim sched selftest c1 add d1 h1 t1
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched selftest c1 remove 8
! Error: (CLI:048) Invalid background task slot number.
!
!
exit 1

$ qv_cli_sim sched selftest c1 enable s2
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched selftest c1 enable x1
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched selftest c1 enable s
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched selftest c1 disable s99999999999
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched selftest c1 enable s0 extra
| Sending commands to enable selftest task 0...
\
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched selftest c1 start
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim /c1 set selftest=bogus
! Error: (CLI:065) Invalid set selftest command.
!
!
exit 1

$ qv_cli_sim /c1 set selftest=enable task=foo
! Error: (CLI:065) Invalid set selftest command.
!
!
exit 1

$ qv_cli_sim /c1 set selftest=enable udma
! Error: (CLI:065) Invalid set selftest command.
!
!
exit 1

$ qv_cli_sim /c1 set selftest=enable task=udma extra
| Sending commands to enable UDMA selftest...
\
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim /c1 show selftest
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	-  	-   		enabled   	enabled
| 2	Mon	3:00am		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	Sat	11:00pm		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
exit 0

$ qv_cli_sim /c0 show selftest
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim sched selftest c0
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set selftest=enable
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 add selftest=mon:1
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1

$ qv_cli_sim /c0 del selftest=1
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1

$ qv_cli_sim sched bogus c1
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1
