# The old input and output styles: the alarms verb for every controller or
# one, the host's show alarms and the info report of the alarms attribute.
# The older controller lists its last fetched event first; its queue is
# empty once read.
machine: alarms.json
env: QV_CLI_STYLE=old
env: QV_CLI_INPUT_STYLE=old

# One controller: the header, its rows, one more line end.
$ qv_cli_sim alarms c0
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   -                           WARNING   (0x0F:0x002F): Verify error: Unit not previously initialized: Unit #2
| c0   -                           UNKNOWN   (0x0F:0x000E)
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #1
|
|
exit 0

$ qv_cli_sim alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sun Dec 13 2026 22:13:20]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sun Dec 13 2026 22:14:20]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c1   [Sun Dec 13 2026 22:16:20]  INFO      (0x04:0x0005): Rebuild completed: unit=0
| c1   [Thu Jan 01 1970 00:00:00]  INFO      Verify started on unit 0: unit=0
| c1   [Sun Dec 13 2026 22:18:20]  UNKNOWN   
|
exit 0

$ qv_cli_sim alarms c1
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sun Dec 13 2026 22:13:20]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sun Dec 13 2026 22:14:20]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c1   [Sun Dec 13 2026 22:16:20]  INFO      (0x04:0x0005): Rebuild completed: unit=0
| c1   [Thu Jan 01 1970 00:00:00]  INFO      Verify started on unit 0: unit=0
| c1   [Sun Dec 13 2026 22:18:20]  UNKNOWN   
|
|
exit 0

$ qv_cli_sim info c1 alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sun Dec 13 2026 22:13:20]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sun Dec 13 2026 22:14:20]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c1   [Sun Dec 13 2026 22:16:20]  INFO      (0x04:0x0005): Rebuild completed: unit=0
| c1   [Thu Jan 01 1970 00:00:00]  INFO      Verify started on unit 0: unit=0
| c1   [Sun Dec 13 2026 22:18:20]  UNKNOWN   
|
exit 0

$ qv_cli_sim show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sun Dec 13 2026 22:18:20]  UNKNOWN   
| c1   [Thu Jan 01 1970 00:00:00]  INFO      Verify started on unit 0: unit=0
| c1   [Sun Dec 13 2026 22:16:20]  INFO      (0x04:0x0005): Rebuild completed: unit=0
| c1   [Sun Dec 13 2026 22:14:20]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c1   [Sun Dec 13 2026 22:13:20]  ERROR     (0x04:0x0002): Degraded unit: unit=0
|
exit 0

$ qv_cli_sim alarms c2
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
|
|
exit 0

$ qv_cli_sim alarms c1 c2
! Error: (CLI:015) Invalid argument to the alarms command.
!
!
exit 1

$ qv_cli_sim alarms c7
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

