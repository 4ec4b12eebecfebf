# A driver that keeps answering the event asked about: the walk ends at the
# repeated event instead of listing it for ever.
machine: stuck.json

$ qv_cli_sim /c0 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   [Sun Dec 13 2026 22:13:20]  INFO      (0x04:0x000B): Rebuild started: unit=0
|
exit 0

$ qv_cli_sim /c0 show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   [Sun Dec 13 2026 22:15:20]  ERROR     (0x04:0x0002): Degraded unit: unit=1
|
exit 0
