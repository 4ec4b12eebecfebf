# Controller 1's device node refuses its first open (EACCES): the command for
# controller 1 fails with that error and reaches no other controller, so
# both battery units are still switched on in the next run.
machine: node-refused.json

$ qv_cli_sim /c1/bbu disable quiet
! (0x09:0x000D): Permission denied
!
!
! (0x09:0x000D): Permission denied
!
!
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim /c2/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       OK        OK       OK       0                   
|
exit 0

$ qv_cli_sim /c1/bbu show status
| /c1/bbu BBU Status                = OK
|
exit 0
