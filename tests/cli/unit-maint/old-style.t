# The old input style: the maintenance verbs without "maint" in front.
machine: maint.json
env: QV_CLI_INPUT_STYLE=old

$ qv_cli_sim rebuild c0 u0 p5
| Sending rebuild start request to /c0/u0 on 1 disk(s) [5] ... Done.
|
|
exit 0
$ qv_cli_sim rebuild c0 u0 pause
| Sending rebuild pause request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim rebuild c0 u0 resume
| Sending rebuild resume request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim verify c0 u1
| Sending start verify message to /c0/u1 ... Done.
|
exit 0
$ qv_cli_sim verify c0 u1 stop
| Stopped verify on /c0/u1
|
exit 0
$ qv_cli_sim flush c0 u1
| Flushing write-cache on unit /c0/u1 ...Done.
|
exit 0
$ qv_cli_sim remove c1 u3
| Removing /c1/u3 ... Done.
|
|
exit 0
$ qv_cli_sim export c1 u2 noscan
| Removing /c1/u2 ... Done.
|
|
exit 0
$ qv_cli_sim deleteunit c1 u0
| Deleting unit c1/u0 ...Done.
|
|
exit 0
$ qv_cli_sim mediascan c0 start
| Sending MediaScan-Start request to /0 ... Done.
|
|
exit 0
$ qv_cli_sim rescan c1
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u2, /c1/u3, /c1/u5].
| Found the following drive(s): [/c1/p8].
|
|
exit 0
$ qv_cli_sim commit c1
| Committing transactions on controller /c1 ...Done.
|
|
exit 0
