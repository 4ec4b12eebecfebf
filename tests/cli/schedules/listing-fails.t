# The schedule listings over every controller pass over the older c0,
# which keeps no schedules, list c1, and end at c2, whose task table
# cannot be read, with its error, as the listing of c2 alone does.
machine: listing-fails.json

$ qv_cli_sim /c2 show rebuild
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim show rebuild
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
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim show verify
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
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim show selftest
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
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1
