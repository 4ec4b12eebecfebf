# Disable, enable and the battery capacity test: their questions answered
# yes, no, with a word the loop does not take, and at the end of input.
machine: batteries.json
$ qv_cli_sim /c1/bbu disable q
! Error: (CLI:052) Invalid BBU command syntax.
!
!
exit 1

$ qv_cli_sim /c1/bbu disable
< maybe
< n
| Disabling BBU will leave write cache on the controller /c1 unprotected
| against power failure.  
| Do you want to continue ? Y|N [N]: Disabling BBU will leave write cache on the controller /c1 unprotected
| against power failure.  
| Do you want to continue ? Y|N [N]: The BBU is not disabled on controller /c1.
|
exit 0

$ qv_cli_sim /c1/bbu disable
| Disabling BBU will leave write cache on the controller /c1 unprotected
| against power failure.  
| Do you want to continue ? Y|N [N]: The BBU is not disabled on controller /c1.
|
exit 0

$ qv_cli_sim /c1/bbu show status
| /c1/bbu BBU Status                = OK
|
exit 0

$ qv_cli_sim /c1/bbu disable
< YES
| Disabling BBU will leave write cache on the controller /c1 unprotected
| against power failure.  
| Do you want to continue ? Y|N [N]: Sending disable BBU message to /c1/bbu ... done.
| It is recommended to disable all unit write cache on controller /c1.
|
exit 0

$ qv_cli_sim /c1/bbu show
! Error: (CLI:058) Either BBU detection on the controller is disabled or BBU is not present.
!
!
exit 1

$ qv_cli_sim /c1/bbu test quiet
! Error: (CLI:058) Either BBU detection on the controller is disabled or BBU is not present.
!
!
exit 1

$ qv_cli_sim /c1/bbu enable help
|   /cx/bbu enable                                           (Heron series)
|
| Sending enable BBU message to /c1/bbu ... done.
|
exit 0

$ qv_cli_sim /c1/bbu enable
| Sending enable BBU message to /c1/bbu ... done.
|
exit 0

$ qv_cli_sim /c1/bbu enable now
! Error: (CLI:052) Invalid BBU command syntax.
!
!
exit 1

$ qv_cli_sim /c1/bbu test
< no
| Depending on the Holdfast setting, performing the battery capacity test may
| disable the write cache on the controller /c1 for up to 24 hours.  
| Do you want to continue ? Y|N [N]: The battery capacity test command on the controller /c1 is not issued.
|
exit 0

$ qv_cli_sim /c1/bbu test
<
| Depending on the Holdfast setting, performing the battery capacity test may
| disable the write cache on the controller /c1 for up to 24 hours.  
| Do you want to continue ? Y|N [N]: The battery capacity test command on the controller /c1 is not issued.
|
exit 0

$ qv_cli_sim /c1/bbu test help
< y
|   /cx/bbu test [quiet]                                     (Heron series)
|
| Depending on the Holdfast setting, performing the battery capacity test may
| disable the write cache on the controller /c1 for up to 24 hours.  
| Do you want to continue ? Y|N [N]: Sending battery capacity test message to /c1/bbu ... Done.
| The write cache will be resumed when the test is completed
| with no error.
|
exit 0

$ qv_cli_sim /c1/bbu show status ready
| /c1/bbu BBU Status                = Testing
| /c1/bbu BBU Ready                 = No
|
exit 0

# A test under way: the controller refuses a second one.
$ qv_cli_sim /c1/bbu test q
| Sending battery capacity test message to /c1/bbu ... Failed.
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1

# Without a pack the test is refused before anything is sent.
$ qv_cli_sim /c3/bbu test quiet
| Sending battery capacity test message to /c3/bbu ... Failed.
! (0x0B:0x004B): Battery backup unit has no battery
!
!
exit 1

$ qv_cli_sim /c5/bbu disable quiet
| Sending disable BBU message to /c5/bbu ... done.
| It is recommended to disable all unit write cache on controller /c5.
|
exit 0

$ qv_cli_sim /c0/bbu enable
| Sending enable BBU message to /c0/bbu ... Failed.
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c1/bbu disable quiet help
|   /cx/bbu disable [quiet]                                  (Heron series)
|
| Sending disable BBU message to /c1/bbu ... done.
| It is recommended to disable all unit write cache on controller /c1.
|
exit 0
