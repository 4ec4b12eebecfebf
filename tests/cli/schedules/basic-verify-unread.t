# A controller that cannot tell whether it knows basic verify may keep its
# last verify task: a delete, and every verify setting whose meaning hangs
# on it, end with that inquiry's error and change nothing, in both command
# styles and on families 6 and 8. A listing shows the table as without
# basic verify, after the inquiry's own message.
machine: basic-verify-unread.json

$ qv_cli_sim /c0 del verify=1
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim sched verify c1 remove 1
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c0 add verify=mon:1:2
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c1 set verify=basic
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c0 set verify=advanced
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

# Values that mean the same either way go on.
$ qv_cli_sim /c0 set verify=disable
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
| Disabling scheduled verifies on controller /c0 ... Done.
|
exit 0

$ qv_cli_sim /c0 show verify
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
|
| Verify Schedule for Controller /c0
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

$ qv_cli_sim sched verify c1
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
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

# c2 knows basic verify but twice cannot tell its verify schedule state, so
# not whether a new-style verify add or del owes its warning: each ends with
# that read's error and changes nothing.
$ qv_cli_sim /c2 set verify=advanced
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
| Enabling scheduled verifies on controller /c2 ... Done.
|
exit 0

$ qv_cli_sim /c2 add verify=mon:1:2
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c2 del verify=1
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c2 show verify
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
|
| Verify Schedule for Controller /c2
| ========================================================
| Slot	Day	Hour		Duration	AdvVerify
| --------------------------------------------------------
| 1	Sun	5:00am		 4 hr(s)	on
| 2	-  	-   		-          	on
| 3	-  	-   		-          	on
| 4	-  	-   		-          	on
| 5	-  	-   		-          	on
| 6	-  	-   		-          	on
| 7	-  	-   		-          	on
|
|
exit 0

# Read again, the guard holds as before.
$ qv_cli_sim /c2 del verify=1
| Basic Verify support inquiry error!
| Basic Verify support inquiry error!
| Cannot delete last scheduled task. At least one task must remain.
|
exit 0
