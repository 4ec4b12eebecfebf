# The drive performance monitor switch: both values and both spellings on
# the newer families; a bad value is refused before anything is printed, and
# the older family (c0) refuses the operation whatever the value.

$ qv_cli_sim /c2 set dpmstat=on
| Setting Drive Performance Monitoring on /c2 to [on]... Done.
|
exit 0

$ qv_cli_sim /c1 set pmstat=off
| Setting Drive Performance Monitoring on /c1 to [off]... Done.
|
exit 0

$ qv_cli_sim /c3 set dpmstat=on
| Setting Drive Performance Monitoring on /c3 to [on]... Done.
|
exit 0

$ qv_cli_sim /c2 set dpmstat=maybe
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim /c0 set dpmstat=maybe
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
