# The older family has no capability level: asking whether it has Fastmend or
# write DPO is refused with "Feature not supported", and the show word ends
# with that error and status 1, in both output styles and after lines already
# shown; the family-4 controller, whose level is too low, says it has none.

$ qv_cli_sim /c0/u0 show fastmend
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c0/u1 show fmd
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c0/u0 show writedpo
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c0/u1 show fastmend
env: QV_CLI_STYLE=old
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c0/u0 show writedpo
env: QV_CLI_STYLE=old
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c0/u0 show status fastmend
| /c0/u0 status = REBUILDING
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c1/u0 show fmd writedpo
| Fastmend is not supported.
| Write DPO is not supported.
|
exit 0

