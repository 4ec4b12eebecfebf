# An event that cannot be read ends the listing with the system's error.
# Rows printed before stay printed. The older controller's queue gives each
# event up as it is fetched, so its listing from the last fetched event still
# shows the events fetched before the failure, last fetched first, and then
# the error; the next listing goes on from the event that failed.
machine: read-fails.json

$ qv_cli_sim /c1 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sun Dec 13 2026 22:13:20]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sun Dec 13 2026 22:14:20]  INFO      (0x04:0x0005): Rebuild completed: unit=0
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #0
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   -                           WARNING   (0x0F:0x0008): Unclean shutdown detected: Unit #1
|
exit 0
