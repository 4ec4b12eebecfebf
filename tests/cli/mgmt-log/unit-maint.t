# Unit maintenance: flush, verify, rebuild (with its drive list and the
# ignore-ECC flag), removal and deletion each write their line, "Failed" when
# the controller refuses. Each section repeats the commands on units of its
# own where a command changes its unit; they print the same and end the same
# with logging off and with a log file that cannot be opened (from the
# seventh line on), and neither adds a line.
machine: maint.json

# Units 1, 3 and 4.
$ qv_cli_sim /c0/u0 flush
| Flushing write-cache on unit /c0/u0 ...Done.
|
exit 0
$ qv_cli_sim /c0/u0 start verify
| Sending start verify message to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=20
| Sending rebuild start request to /c0/u0 on 1 disk(s) [20] ... Failed.
! (0x0B:0x0031): Unit is ok
!
!
exit 1
$ qv_cli_sim /c0/u1 start rebuild disk=13 ignoreECC
| Sending rebuild start request to /c0/u1 on 1 disk(s) [13] ... Done.
|
|
exit 0
$ qv_cli_sim /c0/u3 remove quiet
| Removing /c0/u3 ... Done.
|
|
exit 0
$ qv_cli_sim /c0/u4 del quiet
| Deleting unit c0/u4 ...Done.
|
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Veify Unit(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Rebuild Unit(controller=0, unit=0, drives=20, ignore ecc=no): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Rebuild Unit(controller=0, unit=1, drives=13, ignore ecc=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Unit(controller=0, unit=3, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Delete Unit(controller=0, unit=4, make os aware=yes): Success]
exit 0

# Logging off, the same commands on units 5, 6 and 7: the same output, no line.
$ qv_cli_sim /c0/u0 flush
env: QV_CLI_LOG=off
| Flushing write-cache on unit /c0/u0 ...Done.
|
exit 0
$ qv_cli_sim /c0/u0 start verify
env: QV_CLI_LOG=off
| Sending start verify message to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=20
env: QV_CLI_LOG=off
| Sending rebuild start request to /c0/u0 on 1 disk(s) [20] ... Failed.
! (0x0B:0x0031): Unit is ok
!
!
exit 1
$ qv_cli_sim /c0/u5 start rebuild disk=14 ignoreECC
env: QV_CLI_LOG=off
| Sending rebuild start request to /c0/u5 on 1 disk(s) [14] ... Done.
|
|
exit 0
$ qv_cli_sim /c0/u6 remove quiet
env: QV_CLI_LOG=off
| Removing /c0/u6 ... Done.
|
|
exit 0
$ qv_cli_sim /c0/u7 del quiet
env: QV_CLI_LOG=off
| Deleting unit c0/u7 ...Done.
|
|
exit 0

# The log cannot be opened, units 8, 9 and 10: one message per line not written,
# the rest unchanged.
$ qv_cli_sim /c0/u0 flush
| Flushing write-cache on unit /c0/u0 ...Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u0 start verify
| Sending start verify message to /c0/u0 ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=20
| Sending rebuild start request to /c0/u0 on 1 disk(s) [20] ... Failed.
! Error: Could not open file /var/log/qv_mgmt.log
! (0x0B:0x0031): Unit is ok
!
!
exit 1
$ qv_cli_sim /c0/u8 start rebuild disk=15 ignoreECC
| Sending rebuild start request to /c0/u8 on 1 disk(s) [15] ... Done.
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u9 remove quiet
| Removing /c0/u9 ... Done.
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u10 del quiet
| Deleting unit c0/u10 ...Done.
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Veify Unit(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Rebuild Unit(controller=0, unit=0, drives=20, ignore ecc=no): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Rebuild Unit(controller=0, unit=1, drives=13, ignore ecc=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Unit(controller=0, unit=3, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Delete Unit(controller=0, unit=4, make os aware=yes): Success]
exit 0
