# A family-4 controller above capability level 35 answers yes to the Fastmend
# and write DPO questions, but the family has neither setting: reading it is
# refused with "Feature not supported", and that refusal ends the show word
# with its error and status 1, no line of the setting shown, in both output
# styles and after the lines already shown.
machine: family4-above-level.json

$ qv_cli_sim /c0/u0 show fastmend
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c0/u0 show fmd
env: QV_CLI_STYLE=old
! (0x0B:0x0002): Feature not supported
!
!
exit 1

$ qv_cli_sim /c0/u0 show status writedpo
| /c0/u0 status = OK
! (0x0B:0x0002): Feature not supported
!
!
exit 1
