# A tour of qv_cli on the demo machine, part 6: the battery backup unit.
#
# The newer families' controllers may carry a battery that keeps the write
# cache through a power loss: /cN/bbu. c1's is healthy, c2's battery is
# weak and c3's is charging after its capacity test: not ready yet.

$ qv_cli_sim /c1/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       OK        OK       OK       72     2026/11/02   
|
exit 0
$ qv_cli_sim /c1/bbu show all
| /c1/bbu Firmware Version          = BBU 1.04.00.012
| /c1/bbu Serial Number             = BB0823A01145
| /c1/bbu Online State              = On
| /c1/bbu BBU Ready                 = Yes
| /c1/bbu BBU Status                = OK
| /c1/bbu Battery Voltage           = OK
| /c1/bbu Battery Temperature       = OK
| /c1/bbu Estimated Backup Capacity = 72 Hours
| /c1/bbu Last Capacity Test        = 2026/11/02
| /c1/bbu Battery Installation Date = 2025/03/11
| /c1/bbu Bootloader Version        = BL 0.02.00.003
| /c1/bbu PCB Revision              = 65
|
exit 0
$ qv_cli_sim /c2/bbu show status cap lasttest
| /c2/bbu BBU Status                = Weak Battery
| /c2/bbu Estimated Backup Capacity = 9 Hours
| /c2/bbu Last Capacity Test        = 2026/10/15
|
exit 0
$ qv_cli_sim /c3/bbu show all
| /c3/bbu Firmware Version          = BBU 2.00.00.004
| /c3/bbu Serial Number             = BB1402E00310
| /c3/bbu Online State              = On
| /c3/bbu BBU Ready                 = No
| /c3/bbu BBU Status                = Charging
| /c3/bbu Battery Voltage           = OK
| /c3/bbu Battery Temperature       = OK
| /c3/bbu Estimated Backup Capacity = 36 Hours
| /c3/bbu Last Capacity Test        = 2026/12/12
| /c3/bbu Battery Installation Date = 2025/08/04
| /c3/bbu Bootloader Version        = BL 0.03.00.001
| /c3/bbu PCB Revision              = 66
|
exit 0

# A capacity test discharges and recharges the battery; the unit is not
# ready while it runs.
$ qv_cli_sim /c1/bbu test quiet
| Sending battery capacity test message to /c1/bbu ... Done.
| The write cache will be resumed when the test is completed
| with no error.
|
exit 0
$ qv_cli_sim /c1/bbu show status ready
| /c1/bbu BBU Status                = Testing
| /c1/bbu BBU Ready                 = No
|
exit 0

# Disabling the unit leaves the write cache without its protection; while
# it is off, the unit cannot be shown. Enabling it brings it back (still
# testing).
$ qv_cli_sim /c1/bbu disable quiet
| Sending disable BBU message to /c1/bbu ... done.
| It is recommended to disable all unit write cache on controller /c1.
|
exit 0
$ qv_cli_sim /c1/bbu show
! Error: (CLI:058) Either BBU detection on the controller is disabled or BBU is not present.
!
!
exit 1
$ qv_cli_sim /c1/bbu enable
| Sending enable BBU message to /c1/bbu ... done.
|
exit 0
$ qv_cli_sim /c1/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           No        Testing   OK       OK       72     2026/11/02   
|
exit 0
