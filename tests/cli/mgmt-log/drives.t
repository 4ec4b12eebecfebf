# Drives and ports: the SMART read, the slot identify, the port removal and
# the two controller log reads of the diagnostic report each write their
# line with the controller and port numbers. The same commands print the same
# and end the same with logging off and with a log file that cannot be
# opened (from the eighth line on); neither adds a line.
machine: drives.json

# Port 3 serves a unit: its removal fails. The diagnostic report reads both of
# the controller's logs, each logged with the same text.
$ qv_cli_sim /c0/p0 show smart
|
| /c0/p0 Drive Smart Data:
| 10 00 01 0F 00 C8 C8 00 00 00 00 00 00 00 03 27 
| 00 B4 B2 0C 17 00 00 00 00 00 05 33 00 64 64 00 
| 00 00 00 00 00 00 09 32 00 63 63 B0 04 00 00 00 
| 00 00 0C 32 00 64 64 28 00 00 00 00 00 00 C2 22 
| 00 5A 64 1E 00 00 00 00 00 00 C5 32 00 C8 C8 00 
| 00 00 00 00 00 00 C7 32 00 C8 C8 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 82 00 58 02 00 7B 
| 03 00 01 00 02 78 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 15 
|
|
exit 0
$ qv_cli_sim /c0/p6 set identify=on
| Setting Port Identify on /c0/p6 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c0/p6 set identify=off
| Setting Port Identify on /c0/p6 to [off] ... Done.
|
exit 0
$ qv_cli_sim /c0/p3 remove quiet
| Removing port /c0/p3 ... Failed.
! (0x0B:0x0014): Failed to remove drive
!
!
exit 1
$ qv_cli_sim /c0/p1 remove quiet
| Removing port /c0/p1 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 show diag
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        localhost
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    0
| ### Model:            QV-OS8008i
| ### Firmware:         FO8X 4.06.00.004
| ### BIOS:             BO8X 4.05.00.002
| ### Serial #:         O82407310000
| ### Available Memory: 512MB
|
| ==========================================================================
| Diagnostic Information on Controller //localhost/c0 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0x0
|
| --------------------------------------------------------------------------
| //localhost/c0 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Get Drive SMART Data(controller=0, drive=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Identify Port(controller=0, port=6, enable=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Identify Port(controller=0, port=6, enable=no): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Drive(controller=0, drive=3): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Remove Drive(controller=0, drive=1): Success]
| Mon Dec 14 01:39:18 2026 CLI [Get Error Log Controller(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Get Error Log Controller(controller=0): Success]
exit 0

# Logging off, the removal on port 2: the same output, no line.
$ qv_cli_sim /c0/p0 show smart
env: QV_CLI_LOG=off
|
| /c0/p0 Drive Smart Data:
| 10 00 01 0F 00 C8 C8 00 00 00 00 00 00 00 03 27 
| 00 B4 B2 0C 17 00 00 00 00 00 05 33 00 64 64 00 
| 00 00 00 00 00 00 09 32 00 63 63 B0 04 00 00 00 
| 00 00 0C 32 00 64 64 28 00 00 00 00 00 00 C2 22 
| 00 5A 64 1E 00 00 00 00 00 00 C5 32 00 C8 C8 00 
| 00 00 00 00 00 00 C7 32 00 C8 C8 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 82 00 58 02 00 7B 
| 03 00 01 00 02 78 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 15 
|
|
exit 0
$ qv_cli_sim /c0/p6 set identify=on
env: QV_CLI_LOG=off
| Setting Port Identify on /c0/p6 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c0/p6 set identify=off
env: QV_CLI_LOG=off
| Setting Port Identify on /c0/p6 to [off] ... Done.
|
exit 0
$ qv_cli_sim /c0/p3 remove quiet
env: QV_CLI_LOG=off
| Removing port /c0/p3 ... Failed.
! (0x0B:0x0014): Failed to remove drive
!
!
exit 1
$ qv_cli_sim /c0/p2 remove quiet
env: QV_CLI_LOG=off
| Removing port /c0/p2 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 show diag
env: QV_CLI_LOG=off
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        localhost
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    0
| ### Model:            QV-OS8008i
| ### Firmware:         FO8X 4.06.00.004
| ### BIOS:             BO8X 4.05.00.002
| ### Serial #:         O82407310000
| ### Available Memory: 512MB
|
| ==========================================================================
| Diagnostic Information on Controller //localhost/c0 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0x0
|
| --------------------------------------------------------------------------
| //localhost/c0 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
exit 0

# The log cannot be opened, the removal on port 4: one message per line not
# written, the rest unchanged.
$ qv_cli_sim /c0/p0 show smart
|
| /c0/p0 Drive Smart Data:
| 10 00 01 0F 00 C8 C8 00 00 00 00 00 00 00 03 27 
| 00 B4 B2 0C 17 00 00 00 00 00 05 33 00 64 64 00 
| 00 00 00 00 00 00 09 32 00 63 63 B0 04 00 00 00 
| 00 00 0C 32 00 64 64 28 00 00 00 00 00 00 C2 22 
| 00 5A 64 1E 00 00 00 00 00 00 C5 32 00 C8 C8 00 
| 00 00 00 00 00 00 C7 32 00 C8 C8 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 82 00 58 02 00 7B 
| 03 00 01 00 02 78 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 15 
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/p6 set identify=on
| Setting Port Identify on /c0/p6 to [on] ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/p6 set identify=off
| Setting Port Identify on /c0/p6 to [off] ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/p3 remove quiet
| Removing port /c0/p3 ... Failed.
! Error: Could not open file /var/log/qv_mgmt.log
! (0x0B:0x0014): Failed to remove drive
!
!
exit 1
$ qv_cli_sim /c0/p4 remove quiet
| Removing port /c0/p4 ... Done.
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 show diag
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        localhost
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    0
| ### Model:            QV-OS8008i
| ### Firmware:         FO8X 4.06.00.004
| ### BIOS:             BO8X 4.05.00.002
| ### Serial #:         O82407310000
| ### Available Memory: 512MB
|
| ==========================================================================
| Diagnostic Information on Controller //localhost/c0 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0x0
|
| --------------------------------------------------------------------------
| //localhost/c0 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
! Error: Could not open file /var/log/qv_mgmt.log
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Get Drive SMART Data(controller=0, drive=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Identify Port(controller=0, port=6, enable=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Identify Port(controller=0, port=6, enable=no): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Drive(controller=0, drive=3): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Remove Drive(controller=0, drive=1): Success]
| Mon Dec 14 01:39:18 2026 CLI [Get Error Log Controller(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Get Error Log Controller(controller=0): Success]
exit 0
