# The alarm listings in the new input and output style: one controller
# forwards and backwards, the host's listing over all controllers, an empty
# queue. The older controller's queue drains as it is read: every fetch
# dequeues an event, so a second listing finds nothing. Debug events and the
# time-synchronisation event (code 49) are walked past and never printed.
machine: alarms.json

$ qv_cli_sim /c1 show alarms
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

$ qv_cli_sim /c1 show alarms reverse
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

# An empty queue: the header alone.
$ qv_cli_sim /c2 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
|
exit 0

# The older family in fetch order, then nothing is left.
$ qv_cli_sim /c0 show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #1
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           UNKNOWN   (0x0F:0x000E)
| c0   -                           WARNING   (0x0F:0x002F): Verify error: Unit not previously initialized: Unit #2
|
exit 0

$ qv_cli_sim /c0 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
|
exit 0

$ qv_cli_sim show alarms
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

# A word after alarms that is neither reverse nor help: the header first.
$ qv_cli_sim show alarms backwards
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
! Error: (CLI:056) Invalid argument to the show command.
!
!
exit 1

$ qv_cli_sim /c2 show alarms backwards
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
! Error: (CLI:056) Invalid argument to the show command.
!
!
exit 1

