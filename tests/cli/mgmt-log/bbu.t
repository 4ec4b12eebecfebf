# The battery backup unit: disable, enable and the battery test each write
# their line with the controller's number, "Failed" when the controller
# refuses the test. The same commands print the same and end the same with
# logging off and with a log file that cannot be opened (the machine fails
# every open from the fifth line on); neither adds a line.
machine: bbu.json

$ qv_cli_sim /c0/bbu disable quiet
| Sending disable BBU message to /c0/bbu ... done.
| It is recommended to disable all unit write cache on controller /c0.
|
exit 0
$ qv_cli_sim /c0/bbu enable
| Sending enable BBU message to /c0/bbu ... done.
|
exit 0
$ qv_cli_sim /c0/bbu test quiet
| Sending battery capacity test message to /c0/bbu ... Done.
| The write cache will be resumed when the test is completed
| with no error.
|
exit 0
$ qv_cli_sim /c1/bbu test quiet
| Sending battery capacity test message to /c1/bbu ... Failed.
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Disable BBU(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable BBU(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Start BBU Battery Test(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Start BBU Battery Test(controller=1): Failed]
exit 0

# Logging off: the same output, no line.
$ qv_cli_sim /c0/bbu disable quiet
env: QV_CLI_LOG=OFF
| Sending disable BBU message to /c0/bbu ... done.
| It is recommended to disable all unit write cache on controller /c0.
|
exit 0
$ qv_cli_sim /c0/bbu enable
env: QV_CLI_LOG=OFF
| Sending enable BBU message to /c0/bbu ... done.
|
exit 0
$ qv_cli_sim /c0/bbu test quiet
env: QV_CLI_LOG=OFF
| Sending battery capacity test message to /c0/bbu ... Failed.
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1
$ qv_cli_sim /c1/bbu test quiet
env: QV_CLI_LOG=OFF
| Sending battery capacity test message to /c1/bbu ... Failed.
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1

# The log cannot be opened: one message per line not written, the rest unchanged.
$ qv_cli_sim /c0/bbu disable quiet
| Sending disable BBU message to /c0/bbu ... done.
| It is recommended to disable all unit write cache on controller /c0.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/bbu enable
| Sending enable BBU message to /c0/bbu ... done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/bbu test quiet
| Sending battery capacity test message to /c0/bbu ... Failed.
! Error: Could not open file /var/log/qv_mgmt.log
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1
$ qv_cli_sim /c1/bbu test quiet
| Sending battery capacity test message to /c1/bbu ... Failed.
! Error: Could not open file /var/log/qv_mgmt.log
! (0x03:0x0302): The BBU resource needed is in use; retry command after a delay 
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Disable BBU(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable BBU(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Start BBU Battery Test(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Start BBU Battery Test(controller=1): Failed]
exit 0
