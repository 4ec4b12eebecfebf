# The battery table and attribute lines of a healthy unit, a failed battery,
# a unit without its pack, and controllers without a unit.
machine: batteries.json

$ qv_cli_sim /c1/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       OK        OK       OK       48     2026/11/02   
|
exit 0

$ qv_cli_sim /c2/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       Failed    High     High     0      2026/10/15   
|
exit 0

$ qv_cli_sim /c3/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           No        NoBattery -        -        -      -            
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
| /c1/bbu Estimated Backup Capacity = 48 Hours
| /c1/bbu Last Capacity Test        = 2026/11/02
| /c1/bbu Battery Installation Date = 2025/03/11
| /c1/bbu Bootloader Version        = BL 0.02.00.003
| /c1/bbu PCB Revision              = 65
|
exit 0

$ qv_cli_sim /c2/bbu show status volt temp cap ready
| /c2/bbu BBU Status                = Failed Battery
| /c2/bbu Battery Voltage           = High
| /c2/bbu Battery Temperature       = High
| /c2/bbu Estimated Backup Capacity = 0 Hours
| /c2/bbu BBU Ready                 = Yes
|
exit 0

$ qv_cli_sim /c1/bbu show module battery serial fw bootloader pcb batinst lasttest capacity
| /c1/bbu Online State              = On
| /c1/bbu Battery Pack              = Present
| /c1/bbu Serial Number             = BB0823A01145
| /c1/bbu Firmware Version          = BBU 1.04.00.012
| /c1/bbu Bootloader Version        = BL 0.02.00.003
| /c1/bbu PCB Revision              = 65
| /c1/bbu Battery Installation Date = 2025/03/11
| /c1/bbu Last Capacity Test        = 2026/11/02
| /c1/bbu Estimated Backup Capacity = 48 Hours
|
exit 0

# Without a pack: no dates, and the voltage ends the listing.
$ qv_cli_sim /c3/bbu show battery batinst volt pcb
| /c3/bbu Battery Pack              = Not Present
| /c3/bbu Battery Installation Date = -
! (0x0B:0x004B): Battery backup unit has no battery
!
!
exit 1

$ qv_cli_sim /c3/bbu show all
| /c3/bbu Firmware Version          = BBU 2.00.00.004
| /c3/bbu Serial Number             = BB1402E00310
| /c3/bbu Online State              = On
| /c3/bbu BBU Ready                 = No
| /c3/bbu BBU Status                = NoBattery
! (0x0B:0x004B): Battery backup unit has no battery
!
!
exit 1

# No unit, an older controller, a unit switched off.
$ qv_cli_sim /c4/bbu show
! Error: (CLI:059) Battery Backup Unit is not present.
!
!
exit 1

$ qv_cli_sim /c0/bbu show
! Error: (CLI:059) Battery Backup Unit is not present.
!
!
exit 1

$ qv_cli_sim /c5/bbu show
! Error: (CLI:058) Either BBU detection on the controller is disabled or BBU is not present.
!
!
exit 1

$ qv_cli_sim /c5/bbu show status
! Error: (CLI:058) Either BBU detection on the controller is disabled or BBU is not present.
!
!
exit 1

# Words the command does not know.
$ qv_cli_sim /c1/bbu
! Error: (CLI:052) Invalid BBU command syntax.
!
!
exit 1

$ qv_cli_sim /c1/bbu start
! Error: (CLI:051) Invalid BBU command.
!
!
exit 1

$ qv_cli_sim /c1/bbu show fw bogus
| /c1/bbu Firmware Version          = BBU 1.04.00.012
! Error: (CLI:053) Invalid BBU command value.
!
!
exit 1

$ qv_cli_sim /c1/bbu show help
|
|   /cx/bbu show                                             (Heron series)
|   /cx/bbu show Attribute [Attribute ...]       where Attribute is:
|           batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status
|           temp|volt
|   /cx/bbu show all                                         (Heron series)
|
|
|
exit 0

# Codes without a name of their own: a unit status outside 0 to 9 and a
# voltage field of 7 read as Unknown, as does the unnamed status 9; status 1
# shows as "-".
$ qv_cli_sim /c6/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       Unknown   Unknown  TooLow   255    2026/01/05   
|
exit 0

$ qv_cli_sim /c7/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           No        Unknown   TooHigh  Low      12     2026/01/06   
|
exit 0

$ qv_cli_sim /c8/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       -         TooLow   TooHigh  30     2026/01/07   
|
exit 0

$ qv_cli_sim /c6/bbu show status volt temp ready
| /c6/bbu BBU Status                = Unknown
| /c6/bbu Battery Voltage           = Unknown
| /c6/bbu Battery Temperature       = TooLow
| /c6/bbu BBU Ready                 = Yes
|
exit 0

# "all" anywhere among the words lists every attribute, whatever else is asked.
$ qv_cli_sim /c2/bbu show fw all
| /c2/bbu Firmware Version          = BBU 1.02.00.009
| /c2/bbu Serial Number             = BB0611B00872
| /c2/bbu Online State              = On
| /c2/bbu BBU Ready                 = Yes
| /c2/bbu BBU Status                = Failed Battery
| /c2/bbu Battery Voltage           = High
| /c2/bbu Battery Temperature       = High
| /c2/bbu Estimated Backup Capacity = 0 Hours
| /c2/bbu Last Capacity Test        = 2026/10/15
| /c2/bbu Battery Installation Date = 2019/06/20
| /c2/bbu Bootloader Version        = BL 0.02.00.003
| /c2/bbu PCB Revision              = 64
|
exit 0

# Help does not look at the unit: a unit switched off, an older controller.
$ qv_cli_sim /c5/bbu help
|
|   /cx/bbu show                                             (Heron series)
|   /cx/bbu show Attribute [Attribute ...]       where Attribute is:
|           batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status
|           temp|volt
|   /cx/bbu show all                                         (Heron series)
|
|   /cx/bbu test [quiet]                                     (Heron series)
|   /cx/bbu enable                                           (Heron series)
|   /cx/bbu disable [quiet]                                  (Heron series)
|
|
exit 0

$ qv_cli_sim /c0/bbu ?
|
|   /cx/bbu show                                             (Heron series)
|   /cx/bbu show Attribute [Attribute ...]       where Attribute is:
|           batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status
|           temp|volt
|   /cx/bbu show all                                         (Heron series)
|
|   /cx/bbu test [quiet]                                     (Heron series)
|   /cx/bbu enable                                           (Heron series)
|   /cx/bbu disable [quiet]                                  (Heron series)
|
|
exit 0
