# The alarms of the demo machine, every controller in turn. The older
# controller (c0) lists its last fetched event first and its queue is empty
# once read; the newer ones keep theirs.

$ qv_cli_sim show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c1   [Sun Dec 13 2026 22:13:20]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sun Dec 13 2026 22:16:00]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c2   [Sun Dec 13 2026 22:30:00]  INFO      (0x04:0x0001): Controller reset occurred
| c2   [Sun Dec 13 2026 22:40:00]  ERROR     (0x04:0x0002): Degraded unit: unit=3
| c3   [Sun Dec 13 2026 22:46:40]  INFO      (0x04:0x0033): Migration started: unit=0
| c3   [Sun Dec 13 2026 22:48:40]  INFO      (0x04:0x000B): Rebuild started: unit=1
|
exit 0

$ qv_cli_sim show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sun Dec 13 2026 22:16:00]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c1   [Sun Dec 13 2026 22:13:20]  INFO      (0x04:0x0001): Controller reset occurred
| c2   [Sun Dec 13 2026 22:40:00]  ERROR     (0x04:0x0002): Degraded unit: unit=3
| c2   [Sun Dec 13 2026 22:30:00]  INFO      (0x04:0x0001): Controller reset occurred
| c3   [Sun Dec 13 2026 22:48:40]  INFO      (0x04:0x000B): Rebuild started: unit=1
| c3   [Sun Dec 13 2026 22:46:40]  INFO      (0x04:0x0033): Migration started: unit=0
|
exit 0

$ qv_cli_sim /c3 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c3   [Sun Dec 13 2026 22:46:40]  INFO      (0x04:0x0033): Migration started: unit=0
| c3   [Sun Dec 13 2026 22:48:40]  INFO      (0x04:0x000B): Rebuild started: unit=1
|
exit 0

