# A help text or an identify indication is "none" only where the enclosure
# says it has none. A refusal of the firmware that carries the request says
# nothing of the enclosure: the read is said as failed and the listing ends
# with status 1. A power supply's identify that cannot be read ends the
# command, its error said once. Each refusal fires once: the reads after
# them show the help text, the identify states and e1's want of a help text.
machine: refusals-not-none.json

$ qv_cli_sim /e0 show diag
| There is no enclosure help text for /e0 or the help text is not available.
|
! Error: Cannot read /c0/e0.
! (0x03:0x0101): Invalid command opcode 
!
exit 1

$ qv_cli_sim /e0/fan0 show identify
| /c0/e0/fan0 Identify status = -
|
! Error: Cannot read /c0/e0/fan0.
! (0x03:0x010B): Parameter table does not exist 
!
exit 1

$ qv_cli_sim /e0/slot0 show identify
| /c0/e0/slot0 Identify status = -
|
! Error: Cannot read /c0/e0/slot0.
! (0x03:0x010C): Parameter index does not exist 
!
exit 1

$ qv_cli_sim /e1/pwrs0 show identify
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim /e0 show diag
| /e0 Diagnostic Help Text = 
| Call the help desk.
|
exit 0

$ qv_cli_sim /e1 show diag
| There is no enclosure help text for /e1 or the help text is not available.
|
exit 0

$ qv_cli_sim /e0/fan0 show identify
| /c0/e0/fan0 Identify status = Off
|
exit 0

$ qv_cli_sim /e0/slot0 show identify
| /c0/e0/slot0 Identify status = Off
|
exit 0

$ qv_cli_sim /e1/pwrs0 show identify
| /c1/e1/pwrs0 Identify status = Off
|
exit 0
