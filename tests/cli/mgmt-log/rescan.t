# Rescan: one line for the rescan with its make-OS-aware flag and outcome
# (" (nothing found)" when it found nothing), then one line per unit found,
# with the log's name of its type, and one per drive found. The same commands
# print the same and end the same with logging off and with a log file that
# cannot be opened; neither adds a line. (A rescan whose call fails is logged
# by the access interface's own tests: neither simulated controller refuses
# one.)
machine: rescan.json

# c0: the rescan line, then one line per unit and per drive found; a second
# rescan finds nothing.
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u3].
| Found the following drive(s): [/c0/p6].
|
exit 0
$ qv_cli_sim /c0 rescan noscan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=0, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [    Rescan found unit 3 (RAID 1)]
| Mon Dec 14 01:39:18 2026 CLI [    Rescan found drive on port6]
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=0, make os aware=no): Success (nothing found)]
exit 0

# Logging off, c1: the same output, no line.
$ qv_cli_sim /c1 rescan
env: QV_CLI_LOG=off
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u3].
| Found the following drive(s): [/c1/p6].
|
exit 0
$ qv_cli_sim /c1 rescan noscan
env: QV_CLI_LOG=off
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0

# The log cannot be opened, c2: one message per line not written, the rest
# unchanged.
$ qv_cli_sim /c2 rescan
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [/c2/u3].
| Found the following drive(s): [/c2/p6].
|
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c2 rescan noscan
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=0, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [    Rescan found unit 3 (RAID 1)]
| Mon Dec 14 01:39:18 2026 CLI [    Rescan found drive on port6]
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=0, make os aware=no): Success (nothing found)]
exit 0
