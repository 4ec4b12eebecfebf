# The old output style lists a port without a drive as its status text and
# goes on with the next port: the controller refuses the drive reads of an
# empty port, so the list must not ask for them. Empty ports first, between
# drives and last, on both command-set families.
machine: empty-ports.json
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
| 	Port 2: QV-ATA 1GB SA02 1.13 GB (2359296 blocks): OK(unit 0)
| 	Port 3: NOT-PRESENT
| 	Port 4: QV-ATA 2GB SA04 2.00 GB (4194304 blocks): OK(NO UNIT)
| 	Port 5: NOT-PRESENT
|
exit 0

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
| 	Port 1: QV-ATA 1GB SA01 1.00 GB (2097152 blocks): OK(unit 0)
| 	Port 2: QV-ATA 1GB SA02 1.13 GB (2359296 blocks): OK(unit 0)
| 	Port 3: NOT-PRESENT
| 	Port 4: QV-ATA 2GB SA04 2.00 GB (4194304 blocks): OK(NO UNIT)
| 	Port 5: NOT-PRESENT
|
exit 0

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
| 	Port 0: QV-SATA2 3GB SB00 3.00 GB (6291456 blocks): OK(unit 0)
| 	Port 1: NOT-PRESENT
| 	Port 2: QV-SATA2 3GB SB02 3.00 GB (6291456 blocks): OK(unit 0)
| 	Port 3: NOT-PRESENT
| 	Port 4: NOT-PRESENT
| 	Port 5: QV-SATA2 1GB SB05 1.00 GB (2097152 blocks): OK(unit 1)
|
exit 0

$ qv_cli_sim /c1 show drivestatus
| # of ports: 6
| 	Port 0: QV-SATA2 3GB SB00 3.00 GB (6291456 blocks): OK(unit 0)
| 	Port 1: NOT-PRESENT
| 	Port 2: QV-SATA2 3GB SB02 3.00 GB (6291456 blocks): OK(unit 0)
| 	Port 3: NOT-PRESENT
| 	Port 4: NOT-PRESENT
| 	Port 5: QV-SATA2 1GB SB05 1.00 GB (2097152 blocks): OK(unit 1)
|
exit 0
