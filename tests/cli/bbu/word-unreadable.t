# A fitted battery unit whose status word cannot be read is not reported
# as missing: every battery command and the summary end with the read's
# error. c0's word fails once, so the refused capacity test is seen to
# have left the unit as it was.
machine: word-unreadable.json

$ qv_cli_sim /c0/bbu test quiet
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1

$ qv_cli_sim /c0/bbu show status
| /c0/bbu BBU Status                = OK
|
exit 0

# c1's word never reads.
$ qv_cli_sim /c1/bbu show
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1

$ qv_cli_sim /c1/bbu show status
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1

$ qv_cli_sim /c1 show bbustatus
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1

$ qv_cli_sim /c1/bbu test quiet
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1

# The summary row shows the battery unread, said as a failed read.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR4008    8         0        0       0       3       2      OK       
| c1    QV-HR4008    8         0        0       0       3       2      -        
|
! Error: Cannot read /c1/bbu.
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
exit 1

# Switching the unit off needs no status word.
$ qv_cli_sim /c1/bbu disable quiet
| Sending disable BBU message to /c1/bbu ... done.
| It is recommended to disable all unit write cache on controller /c1.
|
exit 0

$ qv_cli_sim /c1/bbu show
! Error: (CLI:058) Either BBU detection on the controller is disabled or BBU is not present.
!
!
exit 1
