# Logs as controllers may hand them out: CR LF line ends print as LF; a log
# length above the 32768-byte buffer is held to it; an empty controller log
# prints its heading and an empty line; a battery unit that is off prints no
# status word. A failing error-log read ends the report before anything is
# printed; a failing controller-log read ends it after the first half.
machine: diag.json

$ qv_cli_sim show diag
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       09:41.07 03-Mar-2026
| ### Host Name:        diag-host
| ### OS Version:       Linux 6.1.0-9-amd64
| ### Driver Version:   1.26.02.002
| ### Controller ID:    0
| ### Model:            QV-LK7508
| ### Firmware:         FE7X 1.05.00.068
| ### BIOS:             BE7X 1.08.00.048
| ### Serial #:         LK0417A03912
| ### Available Memory: 32MB
|
| ==========================================================================
| Diagnostic Information on Controller //diag-host/c0 ...
| --------------------------------------------------------------------------
|
| E0001 controller started
| E0002 port 3 timeout
|
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       09:41.07 03-Mar-2026
| ### Host Name:        diag-host
| ### OS Version:       Linux 6.1.0-9-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    1
| ### Model:            QV-HR4008
| ### Firmware:         FH4X 3.04.00.005
| ### BIOS:             BH4X 3.04.00.002
| ### Serial #:         H40512B07731
| ### Available Memory: 112MB
|
| ==========================================================================
| Diagnostic Information on Controller //diag-host/c1 ...
| --------------------------------------------------------------------------
|
| E0100 cache flushed
| E0101 unit 0 verified
|
| --------------------------------------------------------------------------
| //diag-host/c1 Controller Log Information ...
| --------------------------------------------------------------------------
|
|
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       09:41.07 03-Mar-2026
| ### Host Name:        diag-host
| ### OS Version:       Linux 6.1.0-9-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    2
| ### Model:            QV-OS8008i
| ### Firmware:         FO8X 4.06.00.004
| ### BIOS:             BO8X 4.05.00.002
| ### Serial #:         O81103D00458
| ### Available Memory: 512MB
|
| ==========================================================================
| Diagnostic Information on Controller //diag-host/c2 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0x80000000
|
| --------------------------------------------------------------------------
| //diag-host/c2 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
exit 0

# The second controller-log read of c2 fails: the first half stays printed.
$ qv_cli_sim /c2 show diag
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       09:41.07 03-Mar-2026
| ### Host Name:        diag-host
| ### OS Version:       Linux 6.1.0-9-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    2
| ### Model:            QV-OS8008i
| ### Firmware:         FO8X 4.06.00.004
| ### BIOS:             BO8X 4.05.00.002
| ### Serial #:         O81103D00458
| ### Available Memory: 512MB
|
| ==========================================================================
| Diagnostic Information on Controller //diag-host/c2 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0x80000000
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

# Its third error-log read fails: nothing is printed.
$ qv_cli_sim /c2 show diag
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

