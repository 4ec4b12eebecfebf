# Controller settings: one line per logged setting, with the simulated
# clock's time and the name CLI, "Failed" for a refused value. The same
# commands print the same and end the same with logging switched off
# (QV_CLI_LOG, any letter case) and with a log file that cannot be opened
# (the machine fails every open from the ninth line on); neither adds a line.
machine: settings.json

$ qv_cli_sim /c0 set spinup=8 stagger=6 autocarve=on carvesize=4096 autorebuild=off rebuild=4 verify=2
| Setting Disk Spinup Policy on /c0 to [8] ... Done.
| Setting Spinup Stagger Time Policy on /c0 to [6] ... Done.
| Setting Auto-Carving Policy on /c0 to on ... Done.
| Setting Auto-Carving Size on /c0 to [4096 GB] ... Done.
| Setting Auto-Rebuild Policy on /c0 to off ... Done.
| Setting Rebuild Rate on /c0 to 4 (Faster I/O)...Done.
| Setting Verify Rate on /c0 to 2 (Faster Verify)...Done.
|
exit 0
$ qv_cli_sim /c0 set spinup=16
| Setting Disk Spinup Policy on /c0 to [16] ... Failed.
! (0x0B:0x0039): Invalid spinups value
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Set Number Spinups Allowed(controller=0, spinups allowed=8): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Stagger Time(controller=0, stagger time=6): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Multi-Lun Policy(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set LUN Size(controller=0, size=8589934591): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Auto Rebuild (controller=0, policy=0(OFF)): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Rebuild Rate(controller=0, rate=4): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Verify Rate(controller=0, rate=2): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Number Spinups Allowed(controller=0, spinups allowed=16): Failed]
exit 0

# Logging off: the same output, no line.
$ qv_cli_sim /c0 set spinup=8 stagger=6 autocarve=on carvesize=4096 autorebuild=off rebuild=4 verify=2
env: QV_CLI_LOG=off
| Setting Disk Spinup Policy on /c0 to [8] ... Done.
| Setting Spinup Stagger Time Policy on /c0 to [6] ... Done.
| Setting Auto-Carving Policy on /c0 to on ... Done.
| Setting Auto-Carving Size on /c0 to [4096 GB] ... Done.
| Setting Auto-Rebuild Policy on /c0 to off ... Done.
| Setting Rebuild Rate on /c0 to 4 (Faster I/O)...Done.
| Setting Verify Rate on /c0 to 2 (Faster Verify)...Done.
|
exit 0
$ qv_cli_sim /c0 set spinup=16
env: QV_CLI_LOG=Off
| Setting Disk Spinup Policy on /c0 to [16] ... Failed.
! (0x0B:0x0039): Invalid spinups value
!
!
exit 1

# The log cannot be opened: one message per line not written, the rest unchanged.
$ qv_cli_sim /c0 set spinup=8 stagger=6 autocarve=on carvesize=4096 autorebuild=off rebuild=4 verify=2
| Setting Disk Spinup Policy on /c0 to [8] ... Done.
| Setting Spinup Stagger Time Policy on /c0 to [6] ... Done.
| Setting Auto-Carving Policy on /c0 to on ... Done.
| Setting Auto-Carving Size on /c0 to [4096 GB] ... Done.
| Setting Auto-Rebuild Policy on /c0 to off ... Done.
| Setting Rebuild Rate on /c0 to 4 (Faster I/O)...Done.
| Setting Verify Rate on /c0 to 2 (Faster Verify)...Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 set spinup=16
| Setting Disk Spinup Policy on /c0 to [16] ... Failed.
! Error: Could not open file /var/log/qv_mgmt.log
! (0x0B:0x0039): Invalid spinups value
!
!
exit 1

# Any other value of QV_CLI_LOG leaves logging on: the line is tried.
$ qv_cli_sim /c0 set rebuild=4
env: QV_CLI_LOG=offx
| Setting Rebuild Rate on /c0 to 4 (Faster I/O)...Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Set Number Spinups Allowed(controller=0, spinups allowed=8): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Stagger Time(controller=0, stagger time=6): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Multi-Lun Policy(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set LUN Size(controller=0, size=8589934591): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Auto Rebuild (controller=0, policy=0(OFF)): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Rebuild Rate(controller=0, rate=4): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Verify Rate(controller=0, rate=2): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Number Spinups Allowed(controller=0, spinups allowed=16): Failed]
exit 0
