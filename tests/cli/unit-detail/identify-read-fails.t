# A unit's identify whose slot read the controller refuses for a reason other
# than the unit's own state is a failed read, not an identify that is off:
# shown unread, said, status 1, in both input styles.
machine: identify-read-fails.json

$ qv_cli_sim /c2/u0 show identify
| /c2/u0 Identify status = -
|
! Error: Cannot read /c2/u0.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim info c2 u0 identify
| /c2/u0 Identify status = -
|
! Error: Cannot read /c2/u0.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim /c0/u0 show identify
| /c0/u0 Identify status = off
|
exit 0
