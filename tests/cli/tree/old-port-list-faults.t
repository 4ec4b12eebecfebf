# The old output style's port list keeps the line of a drive whose unit
# could not be read, the unit shown unread "(-)", says the read on standard
# error and ends with status 1; a refusal whose code means failure is such
# a read. Once per controller family, a refusal then an I/O error (the
# faults of the machine file fire once, in the runs named there); the last
# run sees no fault.
machine: old-port-list-faults.json
env: QV_CLI_STYLE=old

$ qv_cli_sim info c0
| Controller: c0
| -------------
| Driver:   1.26.02.002
| Model:    QV-LK7506
| FW:       FE7X 1.05
| BIOS:     BE7X 1.08
| Monitor:  ME7X 1.01
| Serial #: L010000001
| PCB:      Rev3
| PCHIP:    1.30-66
| ACHIP:    1.1
|
|
| # of units: 1
| 	Unit 0: RAID 1 1.00 GB ( 2097152 blocks): OK
|
| # of ports: 6
| 	Port 0: NOT-PRESENT
| 	Port 1: QV-ATA 1GB SA01 1.00 GB (2097152 blocks): OK(unit 0)
| 	Port 2: QV-ATA 1GB SA02 1.13 GB (2359296 blocks): OK(-)
| 	Port 3: NOT-PRESENT
| 	Port 4: QV-ATA 2GB SA04 2.00 GB (4194304 blocks): OK(NO UNIT)
| 	Port 5: NOT-PRESENT
|
! Error: Cannot read /c0/p2.
! (0x0E:0x05C8): Out of heap memory
!
exit 1

$ qv_cli_sim /c0 show all
| /c0 Driver Version = 1.26.02.002
| /c0 Model = QV-LK7506
| /c0 Available Memory = 32MB
| /c0 Firmware Version = FE7X 1.05
| /c0 Bios Version = BE7X 1.08
| /c0 Boot Loader Version = ME7X 1.01
| /c0 Serial Number = L010000001
| /c0 PCB Version = Rev3
| /c0 PCHIP Version = 1.30-66
| /c0 ACHIP Version = 1.1
| /c0 Total Optimal Units = 1
| /c0 Not Optimal Units = 0 
| # of units: 1
| 	Unit 0: RAID 1 1.00 GB ( 2097152 blocks): OK
| # of ports: 6
| 	Port 0: NOT-PRESENT
| 	Port 1: QV-ATA 1GB SA01 1.00 GB (2097152 blocks): OK(-)
| 	Port 2: QV-ATA 1GB SA02 1.13 GB (2359296 blocks): OK(unit 0)
| 	Port 3: NOT-PRESENT
| 	Port 4: QV-ATA 2GB SA04 2.00 GB (4194304 blocks): OK(NO UNIT)
| 	Port 5: NOT-PRESENT
|
! Error: Cannot read /c0/p1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim info c1
| Controller: c1
| -------------
| Driver:   3.00.04.070
| Model:    QV-HR6006
| FW:       FH6X 3.08
| BIOS:     BH6X 3.02
| Monitor:  MH6X 3.01
| Serial #: H060000001
| PCB:      Rev5
| PCHIP:    2.00
| ACHIP:    3.2
|
|
| # of units: 2
| 	Unit 0: RAID 1 3.00 GB ( 6291456 blocks): OK
| 	Unit 1: JBOD 1.00 GB ( 2097152 blocks): OK
|
| # of ports: 6
| 	Port 0: QV-SATA2 3GB SB00 3.00 GB (6291456 blocks): OK(-)
| 	Port 1: NOT-PRESENT
| 	Port 2: QV-SATA2 3GB SB02 3.00 GB (6291456 blocks): OK(unit 0)
| 	Port 3: NOT-PRESENT
| 	Port 4: NOT-PRESENT
| 	Port 5: QV-SATA2 1GB SB05 1.00 GB (2097152 blocks): OK(unit 1)
|
! Error: Cannot read /c1/p0.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim /c1 show all
| /c1 Driver Version = 3.00.04.070
| /c1 Model = QV-HR6006
| /c1 Available Memory = 448MB
| /c1 Firmware Version = FH6X 3.08
| /c1 Bios Version = BH6X 3.02
| /c1 Boot Loader Version = MH6X 3.01
| /c1 Serial Number = H060000001
| /c1 PCB Version = Rev5
| /c1 PCHIP Version = 2.00
| /c1 ACHIP Version = 3.2
| /c1 Number of Ports = 6
| /c1 Number of Drives = 3
| /c1 Number of Units = 2
| /c1 Total Optimal Units = 2
| /c1 Not Optimal Units = 0 
| /c1 JBOD Export Policy = off
| /c1 Disk Spinup Policy = 1
| /c1 Spinup Stagger Time Policy (sec) = 2
| /c1 Auto-Carving Policy = off
| /c1 Auto-Carving Size = 2048 GB
| /c1 Auto-Rebuild Policy = on
| /c1 Controller Bus Type = PCIX
| /c1 Controller Bus Width = 64 bits
| /c1 Controller Bus Speed = 133 Mhz
| # of units: 2
| 	Unit 0: RAID 1 3.00 GB ( 6291456 blocks): OK
| 	Unit 1: JBOD 1.00 GB ( 2097152 blocks): OK
| # of ports: 6
| 	Port 0: QV-SATA2 3GB SB00 3.00 GB (6291456 blocks): OK(-)
| 	Port 1: NOT-PRESENT
| 	Port 2: QV-SATA2 3GB SB02 3.00 GB (6291456 blocks): OK(unit 0)
| 	Port 3: NOT-PRESENT
| 	Port 4: NOT-PRESENT
| 	Port 5: QV-SATA2 1GB SB05 1.00 GB (2097152 blocks): OK(unit 1)
|
! Error: Cannot read /c1/p0.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim info c0
| Controller: c0
| -------------
| Driver:   1.26.02.002
| Model:    QV-LK7506
| FW:       FE7X 1.05
| BIOS:     BE7X 1.08
| Monitor:  ME7X 1.01
| Serial #: L010000001
| PCB:      Rev3
| PCHIP:    1.30-66
| ACHIP:    1.1
|
|
| # of units: 1
| 	Unit 0: RAID 1 1.00 GB ( 2097152 blocks): OK
|
| # of ports: 6
| 	Port 0: NOT-PRESENT
| 	Port 1: QV-ATA 1GB SA01 1.00 GB (2097152 blocks): OK(unit 0)
| 	Port 2: QV-ATA 1GB SA02 1.13 GB (2359296 blocks): OK(unit 0)
| 	Port 3: NOT-PRESENT
| 	Port 4: QV-ATA 2GB SA04 2.00 GB (4194304 blocks): OK(NO UNIT)
| 	Port 5: NOT-PRESENT
|
exit 0
