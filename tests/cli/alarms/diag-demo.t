# The diagnostic report on the demo machine: the identification lines, the
# controller's error log and, on a newer controller whose battery unit is on,
# the battery status word; the newer families then print the controller log.
# Each report reads its log through the management log (one line each).

$ qv_cli_sim /c2 show diag
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        demo-host.example.com
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    2
| ### Model:            QV-HR6024
| ### Firmware:         FH6X 3.08.02.007
| ### BIOS:             BH6X 3.08.00.004
| ### Serial #:         H70808C11204
| ### Available Memory: 448MB
|
| ==========================================================================
| Diagnostic Information on Controller //demo-host.example.com/c2 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0xc0000018
|
| --------------------------------------------------------------------------
| //demo-host.example.com/c2 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
exit 0

# The older family: the report alone, no battery and no controller log.
$ qv_cli_sim /c0 show diag
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        demo-host.example.com
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   1.26.02.002
| ### Controller ID:    0
| ### Model:            QV-LK7508
| ### Firmware:         FE7X 1.05.00.068
| ### BIOS:             BE7X 1.08.00.048
| ### Serial #:         LK0417A03912
| ### Available Memory: 32MB
|
| ==========================================================================
| Diagnostic Information on Controller //demo-host.example.com/c0 ...
| --------------------------------------------------------------------------
|
| E0001 controller started
| E0002 port 3 timeout
|
|
exit 0

