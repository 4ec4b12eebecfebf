# Queues at their capacity: 256 events each, every one listed. The older
# controller's queue is empty once read.
machine: full-queues.json

$ qv_cli_sim /c1 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sat Dec 12 2026 18:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 18:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 18:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 18:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 18:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 18:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 18:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 18:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 18:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 18:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 18:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 18:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 18:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 18:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 18:42:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 18:43:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:44:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 18:45:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 18:46:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 18:47:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 18:48:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 18:49:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:50:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 18:51:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 18:52:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 18:53:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 18:54:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 18:55:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:56:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 18:57:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 18:58:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 18:59:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 19:00:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 19:01:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:02:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 19:03:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 19:04:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 19:05:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 19:06:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 19:07:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:08:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 19:09:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 19:10:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 19:11:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 19:12:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 19:13:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:14:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 19:15:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 19:16:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 19:17:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 19:18:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 19:19:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:20:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 19:21:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 19:22:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 19:23:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 19:24:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 19:25:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 19:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 19:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 19:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 19:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 19:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 19:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 19:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 19:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 19:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 19:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 19:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 19:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 19:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 19:42:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 19:43:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:44:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 19:45:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 19:46:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 19:47:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 19:48:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 19:49:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:50:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 19:51:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 19:52:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 19:53:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 19:54:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 19:55:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:56:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 19:57:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 19:58:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 19:59:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 20:00:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 20:01:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:02:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 20:03:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 20:04:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 20:05:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 20:06:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 20:07:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:08:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 20:09:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 20:10:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 20:11:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 20:12:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 20:13:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:14:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 20:15:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 20:16:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 20:17:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 20:18:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 20:19:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:20:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 20:21:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 20:22:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 20:23:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 20:24:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 20:25:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 20:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 20:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 20:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 20:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 20:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 20:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 20:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 20:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 20:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 20:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 20:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 20:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 20:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 20:42:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 20:43:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:44:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 20:45:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 20:46:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 20:47:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 20:48:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 20:49:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:50:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 20:51:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 20:52:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 20:53:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 20:54:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 20:55:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:56:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 20:57:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 20:58:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 20:59:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 21:00:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 21:01:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:02:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 21:03:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 21:04:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 21:05:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 21:06:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 21:07:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:08:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 21:09:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 21:10:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 21:11:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 21:12:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 21:13:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:14:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 21:15:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 21:16:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 21:17:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 21:18:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 21:19:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:20:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 21:21:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 21:22:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 21:23:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 21:24:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 21:25:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 21:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 21:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 21:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 21:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 21:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 21:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 21:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 21:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 21:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 21:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 21:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 21:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 21:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 21:42:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 21:43:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:44:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 21:45:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 21:46:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 21:47:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 21:48:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 21:49:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:50:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 21:51:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 21:52:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 21:53:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 21:54:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 21:55:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:56:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 21:57:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 21:58:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 21:59:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 22:00:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 22:01:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:02:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 22:03:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 22:04:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 22:05:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 22:06:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 22:07:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:08:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 22:09:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 22:10:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 22:11:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 22:12:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 22:13:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:14:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 22:15:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 22:16:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 22:17:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 22:18:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 22:19:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:20:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 22:21:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 22:22:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 22:23:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 22:24:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 22:25:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 22:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 22:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 22:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 22:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 22:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 22:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 22:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 22:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 22:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 22:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 22:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 22:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 22:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
|
exit 0

$ qv_cli_sim /c1 show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sat Dec 12 2026 22:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 22:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 22:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 22:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 22:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 22:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 22:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 22:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 22:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 22:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 22:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 22:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 22:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 22:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 22:25:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:24:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 22:23:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 22:22:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 22:21:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 22:20:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 22:19:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:18:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 22:17:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 22:16:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 22:15:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 22:14:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 22:13:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:12:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 22:11:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 22:10:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 22:09:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 22:08:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 22:07:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:06:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 22:05:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 22:04:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 22:03:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 22:02:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 22:01:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 22:00:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 21:59:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 21:58:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 21:57:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 21:56:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 21:55:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:54:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 21:53:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 21:52:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 21:51:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 21:50:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 21:49:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:48:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 21:47:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 21:46:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 21:45:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 21:44:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 21:43:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:42:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 21:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 21:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 21:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 21:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 21:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 21:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 21:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 21:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 21:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 21:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 21:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 21:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 21:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 21:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 21:25:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:24:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 21:23:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 21:22:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 21:21:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 21:20:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 21:19:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:18:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 21:17:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 21:16:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 21:15:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 21:14:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 21:13:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:12:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 21:11:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 21:10:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 21:09:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 21:08:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 21:07:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:06:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 21:05:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 21:04:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 21:03:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 21:02:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 21:01:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 21:00:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 20:59:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 20:58:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 20:57:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 20:56:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 20:55:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:54:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 20:53:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 20:52:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 20:51:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 20:50:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 20:49:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:48:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 20:47:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 20:46:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 20:45:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 20:44:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 20:43:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:42:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 20:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 20:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 20:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 20:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 20:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 20:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 20:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 20:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 20:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 20:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 20:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 20:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 20:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 20:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 20:25:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:24:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 20:23:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 20:22:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 20:21:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 20:20:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 20:19:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:18:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 20:17:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 20:16:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 20:15:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 20:14:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 20:13:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:12:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 20:11:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 20:10:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 20:09:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 20:08:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 20:07:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:06:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 20:05:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 20:04:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 20:03:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 20:02:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 20:01:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 20:00:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 19:59:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 19:58:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 19:57:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 19:56:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 19:55:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:54:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 19:53:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 19:52:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 19:51:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 19:50:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 19:49:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:48:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 19:47:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 19:46:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 19:45:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 19:44:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 19:43:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:42:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 19:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 19:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 19:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 19:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 19:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 19:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 19:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 19:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 19:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 19:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 19:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 19:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 19:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 19:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 19:25:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:24:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 19:23:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 19:22:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 19:21:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 19:20:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 19:19:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:18:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 19:17:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 19:16:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 19:15:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 19:14:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 19:13:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:12:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 19:11:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 19:10:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 19:09:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 19:08:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 19:07:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:06:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 19:05:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 19:04:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 19:03:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 19:02:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 19:01:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 19:00:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 18:59:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 18:58:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 18:57:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 18:56:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 18:55:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:54:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 18:53:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 18:52:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 18:51:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 18:50:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
| c1   [Sat Dec 12 2026 18:49:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:48:40]  WARNING   (0x04:0x001A): Drive inserted: port=6
| c1   [Sat Dec 12 2026 18:47:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=5
| c1   [Sat Dec 12 2026 18:46:40]  INFO      (0x04:0x000B): Rebuild started: unit=4
| c1   [Sat Dec 12 2026 18:45:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=3
| c1   [Sat Dec 12 2026 18:44:40]  ERROR     (0x04:0x0002): Degraded unit: unit=2
| c1   [Sat Dec 12 2026 18:43:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:42:40]  WARNING   (0x04:0x001A): Drive inserted: port=0
| c1   [Sat Dec 12 2026 18:41:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=7
| c1   [Sat Dec 12 2026 18:40:40]  INFO      (0x04:0x000B): Rebuild started: unit=6
| c1   [Sat Dec 12 2026 18:39:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=5
| c1   [Sat Dec 12 2026 18:38:40]  ERROR     (0x04:0x0002): Degraded unit: unit=4
| c1   [Sat Dec 12 2026 18:37:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:36:40]  WARNING   (0x04:0x001A): Drive inserted: port=2
| c1   [Sat Dec 12 2026 18:35:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=1
| c1   [Sat Dec 12 2026 18:34:40]  INFO      (0x04:0x000B): Rebuild started: unit=0
| c1   [Sat Dec 12 2026 18:33:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=7
| c1   [Sat Dec 12 2026 18:32:40]  ERROR     (0x04:0x0002): Degraded unit: unit=6
| c1   [Sat Dec 12 2026 18:31:40]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sat Dec 12 2026 18:30:40]  WARNING   (0x04:0x001A): Drive inserted: port=4
| c1   [Sat Dec 12 2026 18:29:40]  ERROR     (0x04:0x0005): Rebuild completed: unit=3
| c1   [Sat Dec 12 2026 18:28:40]  INFO      (0x04:0x000B): Rebuild started: unit=2
| c1   [Sat Dec 12 2026 18:27:40]  WARNING   (0x04:0x0009): Drive timeout detected: port=1
| c1   [Sat Dec 12 2026 18:26:40]  ERROR     (0x04:0x0002): Degraded unit: unit=0
|
exit 0

$ qv_cli_sim /c0 show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #2
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #4
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #5
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #7
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #1
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #2
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #5
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #6
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #7
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #0
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           ERROR     (0x0F:0x000A): Drive error: Port #3
| c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #4
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #5
| c0   -                           INFO      (0x0F:0x000B): Rebuild started: Unit #6
| c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #7
|
exit 0

$ qv_cli_sim /c0 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
|
exit 0

