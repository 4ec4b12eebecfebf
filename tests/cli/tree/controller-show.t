
# Each family's show: unit table, port table (family 8 in the virtual-port layout), battery table. Drive and unit reads are not built yet: ports show dashes, no unit rows.
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     -                -      -           -             -
| p1     -                -      -           -             -
| p2     -                -      -           -             -
| p3     -                -      -           -             -
| p4     -                -      -           -             -
| p5     -                -      -           -             -
| p6     -                -      -           -             -
| p7     -                -      -           -             -
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     -                -      -           -             -
| p1     -                -      -           -             -
| p2     -                -      -           -             -
| p3     -                -      -           -             -
| p4     -                -      -           -             -
| p5     -                -      -           -             -
| p6     -                -      -           -             -
| p7     -                -      -           -             -
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       OK        OK       OK       72     2026/11/02   
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0
$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     -                -      -           -             -
| p1     -                -      -           -             -
| p2     -                -      -           -             -
| p3     -                -      -           -             -
| p4     -                -      -           -             -
| p5     -                -      -           -             -
| p6     -                -      -           -             -
| p7     -                -      -           -             -
| p8     -                -      -           -             -
| p9     -                -      -           -             -
| p10    -                -      -           -             -
| p11    -                -      -           -             -
| p12    -                -      -           -             -
| p13    -                -      -           -             -
| p14    -                -      -           -             -
| p15    -                -      -           -             -
| p16    -                -      -           -             -
| p17    -                -      -           -             -
| p18    -                -      -           -             -
| p19    -                -      -           -             -
| p20    -                -      -           -             -
| p21    -                -      -           -             -
| p22    -                -      -           -             -
| p23    -                -      -           -             -
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       WeakBat   Low      OK       9      2026/10/15   
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0
$ qv_cli_sim /c3 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    -              -    -         -     -   -            -
| p1    -              -    -         -     -   -            -
| p2    -              -    -         -     -   -            -
| p3    -              -    -         -     -   -            -
| p4    -              -    -         -     -   -            -
| p5    -              -    -         -     -   -            -
| p6    -              -    -         -     -   -            -
| p7    -              -    -         -     -   -            -
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           No        NoBattery -        -        -      -            
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0

# The attribute list of each family.
$ qv_cli_sim /c0 show all
| /c0 Driver Version = Not Supported
| /c0 Model = QV-LK7508
| /c0 Available Memory = 32MB
| /c0 Firmware Version = FE7X 1.05.00.068
| /c0 Bios Version = BE7X 1.08.00.048
| /c0 Boot Loader Version = ME7X 1.01.00.040
| /c0 Serial Number = LK0417A03912
| /c0 PCB Version = Rev5
| /c0 PCHIP Version = 1.30-66
| /c0 ACHIP Version = 1.1
| /c0 Total Optimal Units = 0
| /c0 Not Optimal Units = 0 
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     -                -      -           -             -
| p1     -                -      -           -             -
| p2     -                -      -           -             -
| p3     -                -      -           -             -
| p4     -                -      -           -             -
| p5     -                -      -           -             -
| p6     -                -      -           -             -
| p7     -                -      -           -             -
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0
$ qv_cli_sim /c1 show all
| /c1 Driver Version = Not Supported
| /c1 Model = QV-HR4008
| /c1 Available Memory = 112MB
| /c1 Firmware Version = FH4X 3.04.00.005
| /c1 Bios Version = BH4X 3.04.00.002
| /c1 Boot Loader Version = MH4X 3.01.00.006
| /c1 Serial Number = H40512B07731
| /c1 PCB Version = Rev 032
| /c1 PCHIP Version = 1.60
| /c1 ACHIP Version = 3.20
| /c1 Number of Ports = 8
| /c1 Number of Drives = 8
| /c1 Number of Units = -
| /c1 Total Optimal Units = 0
| /c1 Not Optimal Units = 0 
| /c1 JBOD Export Policy = Not Supported
| /c1 Disk Spinup Policy = Not Supported
| /c1 Spinup Stagger Time Policy (sec) = Not Supported
| /c1 Cache on Degrade Policy = Not Supported
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     -                -      -           -             -
| p1     -                -      -           -             -
| p2     -                -      -           -             -
| p3     -                -      -           -             -
| p4     -                -      -           -             -
| p5     -                -      -           -             -
| p6     -                -      -           -             -
| p7     -                -      -           -             -
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       OK        OK       OK       72     2026/11/02   
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0
$ qv_cli_sim /c2 show all
| /c2 Driver Version = Not Supported
| /c2 Model = QV-HR6024
| /c2 Available Memory = 448MB
| /c2 Firmware Version = FH6X 3.08.02.007
| /c2 Bios Version = BH6X 3.08.00.004
| /c2 Boot Loader Version = MH6X 3.08.00.001
| /c2 Serial Number = H70808C11204
| /c2 PCB Version = Rev 041
| /c2 PCHIP Version = 2.00
| /c2 ACHIP Version = 4.12
| /c2 Number of Ports = 24
| /c2 Number of Drives = 24
| /c2 Number of Units = -
| /c2 Total Optimal Units = 0
| /c2 Not Optimal Units = 0 
| /c2 JBOD Export Policy = Not Supported
| /c2 Disk Spinup Policy = Not Supported
| /c2 Spinup Stagger Time Policy (sec) = Not Supported
| /c2 Auto-Carving Policy = Not Supported.
| /c2 Auto-Carving Size = Not Supported
| /c2 Auto-Rebuild Policy = Not Supported
| /c2 Controller Bus Type = Not Supported
| /c2 Controller Bus Width = Not Supported
| /c2 Controller Bus Speed = Not Supported
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     -                -      -           -             -
| p1     -                -      -           -             -
| p2     -                -      -           -             -
| p3     -                -      -           -             -
| p4     -                -      -           -             -
| p5     -                -      -           -             -
| p6     -                -      -           -             -
| p7     -                -      -           -             -
| p8     -                -      -           -             -
| p9     -                -      -           -             -
| p10    -                -      -           -             -
| p11    -                -      -           -             -
| p12    -                -      -           -             -
| p13    -                -      -           -             -
| p14    -                -      -           -             -
| p15    -                -      -           -             -
| p16    -                -      -           -             -
| p17    -                -      -           -             -
| p18    -                -      -           -             -
| p19    -                -      -           -             -
| p20    -                -      -           -             -
| p21    -                -      -           -             -
| p22    -                -      -           -             -
| p23    -                -      -           -             -
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       WeakBat   Low      OK       9      2026/10/15   
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0
$ qv_cli_sim /c3 show all
| /c3 Driver Version = Not Supported
| /c3 Model = QV-OS8008i
| /c3 Available Memory = 512MB
| /c3 Firmware Version = FO8X 4.06.00.004
| /c3 Bios Version = BO8X 4.05.00.002
| /c3 Boot Loader Version = MO8X 4.01.00.008
| /c3 Serial Number = O81103D00458
| /c3 PCB Version = Rev 005
| /c3 PCHIP Version = 1.00
| /c3 ACHIP Version = 1.00
| /c3 Controller Phys = -
| /c3 Connections = - of 128
| /c3 Drives = 8 of -
| /c3 Units = - of -
| /c3 Active Drives = - of -
| /c3 Active Units = - of -
| /c3 Max Drives Per Unit = -
| /c3 Total Optimal Units = 0
| /c3 Not Optimal Units = 0 
| /c3 Disk Spinup Policy = Not Supported
| /c3 Spinup Stagger Time Policy (sec) = Not Supported
| /c3 Auto-Carving Policy = Not Supported.
| /c3 Auto-Carving Size = Not Supported
| /c3 Auto-Rebuild Policy = Not Supported
| /c3 Controller Bus Type = Not Supported
| /c3 Controller Bus Width = Not Supported
| /c3 Controller Bus Speed = Not Supported
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    -              -    -         -     -   -            -
| p1    -              -    -         -     -   -            -
| p2    -              -    -         -     -   -            -
| p3    -              -    -         -     -   -            -
| p4    -              -    -         -     -   -            -
| p5    -              -    -         -     -   -            -
| p6    -              -    -         -     -   -            -
| p7    -              -    -         -     -   -            -
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           No        NoBattery -        -        -      -            
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0

# Words are attributes, printed in order.
$ qv_cli_sim /c1 show model firmware allunitstatus
| /c1 Model = QV-HR4008
| /c1 Firmware Version = FH4X 3.04.00.005
| /c1 Total Optimal Units = 0
| /c1 Not Optimal Units = 0 
|
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
exit 0

# Bad input: an unknown word, a family-8 count on family 4, missing units and ports, an extra info word.
$ qv_cli_sim /c1 show bogus
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
! Error: (CLI:056) Invalid argument to the show command.
!
!
exit 1
$ qv_cli_sim /c1 show connectioncnt
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
$ qv_cli_sim /c1/u7 show
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
$ qv_cli_sim /c1/p99 show
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
! Error: (CLI:009) Invalid port specified.
!
!
exit 1
$ qv_cli_sim info c1 model extra
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
! Error: (CLI:012) Invalid argument to the info command.
!
!
exit 1
$ qv_cli_sim info c1 p1x
! Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
!
!
! Error: (CLI:009) Invalid port specified.
!
!
exit 1
