# The media scan is the older family's alone; commit reaches every family.
machine: maint.json

$ qv_cli_sim maint mediascan c0 start
| Sending MediaScan-Start request to /0 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 stop mediascan
| Sending MediaScan-Stop request to /0 ... Done.
|
|
exit 0
$ qv_cli_sim maint mediascan c1 start
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
$ qv_cli_sim maint mediascan c0 start now
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim maint mediascan c0 go
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c1 commit
| Committing transactions on controller /c1 ...Done.
|
|
exit 0
$ qv_cli_sim commit
| Committing transactions on controller /c0 ...Done.
|
| Committing transactions on controller /c1 ...Done.
|
|
exit 0
