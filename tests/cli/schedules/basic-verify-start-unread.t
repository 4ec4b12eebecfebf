# A basic-verify preferred start that cannot be read shows unread ("-"),
# never a default start, and the listing says the failed read on standard error and
# ends with status 1; read again, the start is shown with status 0.
machine: basic-verify-start-unread.json

$ qv_cli_sim /c0 show verify
| /c0 basic verify weekly preferred start: -
|
! Error: Cannot read /c0.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c0 show verify
| /c0 basic verify weekly preferred start: Friday, 12:00AM
|
exit 0
