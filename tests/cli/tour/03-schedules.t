# A tour of qv_cli on the demo machine, part 3: background-task schedules.
#
# The newer families run rebuilds, verifies and drive self-tests in weekly
# windows: seven slots each, a day, an hour and (but for the self-test) a
# duration. "set" switches a whole schedule on or off, "add" fills a free
# slot and "del" empties one.

# c1's rebuild schedule: one window on Sunday 1 am.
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

# A new window on Wednesday at 10 pm for three hours goes to the first free
# slot.
$ qv_cli_sim /c1 add rebuild=wed:22:3
| Added scheduled rebuild to slot 2 on day=[Wed], hour=[22], duration=[3] hrs.
|
|
exit 0
$ qv_cli_sim /c1 show rebuild
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	Wed	10:00pm		 3 hr(s)	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
exit 0

# Slot 1 removed again.
$ qv_cli_sim /c1 del rebuild=1
| Removing scheduled rebuild slot 1 ... Done.
|
exit 0
$ qv_cli_sim /c1 show rebuild
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	-  	-   		-          	enabled
| 2	Wed	10:00pm		 3 hr(s)	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
exit 0

# With the schedule off, rebuilds run at any time.
$ qv_cli_sim /c1 set rebuild=disable
| Disabling scheduled rebuilds on controller /c1 ...Done.
|
exit 0
$ qv_cli_sim /c1 show rebuild
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	-  	-   		-          	disabled
| 2	Wed	10:00pm		 3 hr(s)	disabled
| 3	-  	-   		-          	disabled
| 4	-  	-   		-          	disabled
| 5	-  	-   		-          	disabled
| 6	-  	-   		-          	disabled
| 7	-  	-   		-          	disabled
|
exit 0

# The verify schedule works the same way.
$ qv_cli_sim /c1 add verify=sat:2:5
| Adding scheduled verify to timeslot 2 on day=[Sat], hour=[2],
| duration=[5] hrs.... Done.
|
exit 0
$ qv_cli_sim /c1 del verify=1
| Removing scheduled verify slot 1 ... Done.
|
exit 0
$ qv_cli_sim /c1 show verify
|
| Verify Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	-  	-   		-          	enabled
| 2	Sat	2:00am		 5 hr(s)	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
|
exit 0

# Self-test windows have no duration; a task can be switched off alone.
$ qv_cli_sim /c1 add selftest=mon:3
| Added scheduled selftest to slot 2 on day=[Mon], hour=[3].
|
|
exit 0
$ qv_cli_sim /c1 set selftest=disable task=smart
| Sending commands to disable SMART selftest...done.  
|
|
exit 0
$ qv_cli_sim /c1 show selftest
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	disabled
| 2	Mon	3:00am		enabled   	disabled
| 3	-  	-   		enabled   	disabled
| 4	-  	-   		enabled   	disabled
| 5	-  	-   		enabled   	disabled
| 6	-  	-   		enabled   	disabled
| 7	-  	-   		enabled   	disabled
|
exit 0

# The later families verify in the background once a week, from a preferred
# day and hour.
$ qv_cli_sim /c2 set verify=basic pref=tue:04
| Setting /c2 basic verify preferred time to [Tue, 4:00AM] ... Done.
|
exit 0
$ qv_cli_sim /c2 show verify
| /c2 basic verify weekly preferred start: Tuesday, 4:00AM
|
exit 0

# A number instead of enable or disable sets the task's rate, from 1 (the
# task as fast as it goes) to 5 (the system's own reads and writes first);
# the host's show lists the rates in its RRate and VRate columns. The older family takes its rate in
# the old-style "set" form, controller and level as words.
$ qv_cli_sim /c1 set rebuild=5
| Setting Rebuild Rate on /c1 to 5 (Fastest I/O)...Done.
|
exit 0
$ qv_cli_sim /c2 set verify=1
| Setting Verify Rate on /c2 to 1 (Fastest Verify)...Done.
|
exit 0
$ qv_cli_sim set rebuild c0 1
| Setting Rebuild Rate on /c0 to 1 (Fastest Rebuild)...Done.
|
|
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       1       -      -        
| c1    QV-HR4008    8         8        3       0       5       2      OK       
| c2    QV-HR6024    24        24       8       4       3       1      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0
