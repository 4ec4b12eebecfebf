# The old output style: the info command on a unit prints the labelled
# report (status with its progress, except for RAID-10 and RAID-50, type,
# stripe, size and each subunit with its ports); with words, the attribute
# lines named.
env: QV_CLI_STYLE=old
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim info c0 u0
| Unit /c0/u0
| ---------------------
| Status:        REBUILDING
| Unit Type:     RAID 10
| Stripe Size:   64k
| Size:          465.77 GB (976794336 blocks)
| # of subunits: 2
|
| 	Subunit 0:    RAID 1: OK
|
| 		Subunit 0:    CBOD: OK
| 		Physical Port: 0
| 		Logical  Port: 0
|
| 		Subunit 1:    CBOD: OK
| 		Physical Port: 1
| 		Logical  Port: 1
|
| 	Subunit 1:    RAID 1: REBUILDING (50%)
|
| 		Subunit 0:    CBOD: OK
| 		Physical Port: 2
| 		Logical  Port: 0
|
| 		Subunit 1:    CBOD: DEGRADED
| 		Physical Port: 3
| 		Logical  Port: 1
|
exit 0

$ qv_cli_sim info c0 u1
| Unit /c0/u1
| ---------------------
| Status:        DEGRADED
| Unit Type:     RAID 1
| Stripe Size:   N/A
| Size:          232.89 GB (488397168 blocks)
| # of subunits: 2
|
| 	Subunit 0:    CBOD: OK
| 	Physical Port: 4
| 	Logical  Port: 0
|
| 	Subunit 1:    CBOD: DEGRADED
| 	Physical Port: N/A
| 	Logical  Port: 1
|
exit 0

$ qv_cli_sim info c1 u0
| Unit /c1/u0
| ---------------------
| Status:        VERIFYING (25%)
| Unit Type:     RAID 5
| Stripe Size:   64k
| Size:          1.36 TB (2930319504 blocks)
| # of subunits: 4
|
| 	Subunit 0:    CBOD: OK
| 	Physical Port: 0
| 	Logical  Port: 0
|
| 	Subunit 1:    CBOD: OK
| 	Physical Port: 1
| 	Logical  Port: 1
|
| 	Subunit 2:    CBOD: OK
| 	Physical Port: 2
| 	Logical  Port: 2
|
| 	Subunit 3:    CBOD: OK
| 	Physical Port: 3
| 	Logical  Port: 3
|
exit 0

$ qv_cli_sim info c2 u4
| Unit /c2/u4
| ---------------------
| Status:        OK
| Unit Type:     Single Disk
| Stripe Size:   N/A
| Size:          931.51 GB (1953525168 blocks)
| # of subunits: 0
| 	Physical Port: 18
|
exit 0

$ qv_cli_sim info c2 u1
| Unit /c2/u1
| ---------------------
| Status:        REBUILDING
| Unit Type:     RAID 50
| Stripe Size:   64k
| Size:          3.64 TB (7814100672 blocks)
| # of subunits: 2
|
| 	Subunit 0:    RAID 5: OK
|
| 		Subunit 0:    CBOD: OK
| 		Physical Port: 6
| 		Logical  Port: 0
|
| 		Subunit 1:    CBOD: OK
| 		Physical Port: 7
| 		Logical  Port: 1
|
| 		Subunit 2:    CBOD: OK
| 		Physical Port: 8
| 		Logical  Port: 2
|
| 	Subunit 1:    RAID 5: REBUILDING (40%)
|
| 		Subunit 0:    CBOD: OK
| 		Physical Port: 9
| 		Logical  Port: 0
|
| 		Subunit 1:    CBOD: OK
| 		Physical Port: 10
| 		Logical  Port: 1
|
| 		Subunit 2:    CBOD: DEGRADED
| 		Physical Port: 11
| 		Logical  Port: 2
|
exit 0

$ qv_cli_sim info c1 u0 status name
| /c1/u0 status = VERIFYING
| /c1/u0 name =                      
|
exit 0

$ qv_cli_sim info c1 u0 status bogus
| /c1/u0 status = VERIFYING
! Error: (CLI:066) Invalid unit show command option.
!
!
exit 1

# In the new output style the info command prints the detail table.
$ qv_cli_sim info c2 u6
env: QV_CLI_STYLE=new
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u6       JBOD      OK             -       -       p20   -       931.513   
|
exit 0
