# The old styles' diagnostic report of one controller (info c<c> diag).
env: QV_CLI_STYLE=old
env: QV_CLI_INPUT_STYLE=old

$ qv_cli_sim info c0 diag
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

$ qv_cli_sim info c1 diag
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        demo-host.example.com
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    1
| ### Model:            QV-HR4008
| ### Firmware:         FH4X 3.04.00.005
| ### BIOS:             BH4X 3.04.00.002
| ### Serial #:         H40512B07731
| ### Available Memory: 112MB
|
| ==========================================================================
| Diagnostic Information on Controller //demo-host.example.com/c1 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0xc0000008
|
| --------------------------------------------------------------------------
| //demo-host.example.com/c1 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
exit 0

