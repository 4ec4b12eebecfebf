# An SES page that stops inside its 4-byte header was cut short like any
# other answer: its read fails with an I/O error, never as a page of
# another code ("is not a requested page code") or as a missing element. A
# status page cut so leaves every slot unread, said on standard error
# (status 1); a configuration page cut so fails the enclosure's discovery
# with that I/O error.
machine: cut-in-header.json

$ qv_cli_sim /c0/e0 show slots
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     -               /c0/p0        -             
| slot1     -               /c0/p1        -             
|
! Error: Cannot read /c0/e0/slot0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e0/slot1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /e1/slot0 show
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
! (0x09:0x0005): Input/output error
!
!
exit 1
