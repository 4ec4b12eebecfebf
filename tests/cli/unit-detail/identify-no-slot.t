# A unit whose members sit in no enclosure slot has its identify off: the
# controller without an enclosure (families 6 and 8) and a mirror with one
# half in a slot and the other attached directly. Every way the identify is
# asked (new and older input, both output styles, a command file that goes on
# after it) answers off with status 0.
machine: identify-no-slot.json

$ qv_cli_sim /c0/u0 show identify
| /c0/u0 Identify status = off
|
exit 0

$ qv_cli_sim /c1/u0 show identify
| /c1/u0 Identify status = off
|
exit 0

$ qv_cli_sim /c2/u0 show identify
| /c2/u0 Identify status = off
|
exit 0

$ qv_cli_sim info c0 u0 identify
| /c0/u0 Identify status = off
|
exit 0

$ qv_cli_sim info c2 u0 identify
| /c2/u0 Identify status = off
|
exit 0

$ qv_cli_sim /c1/u0 show identify
env: QV_CLI_STYLE=old
| /c1/u0 Identify status = off
|
exit 0

$ qv_cli_sim info c1 u0 identify
env: QV_CLI_STYLE=old
| /c1/u0 Identify status = off
|
exit 0

$ qv_cli_sim -f $TDIR/identify-no-slot.cmds
| //identify-host> /c0/u0 show identify
| /c0/u0 Identify status = off
|
| //identify-host> /c1/u0 show identify
| /c1/u0 Identify status = off
|
| //identify-host> /c2/u0 show status
| /c2/u0 status = OK
|
| //identify-host> 
exit 0
