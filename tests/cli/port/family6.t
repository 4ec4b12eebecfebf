# Drive ports of a family-6 controller: the plain row, show all of a SAS drive
# (no SMART dump) and of a SATA drive (ending in it), the family-6 attribute
# words, the family-8 words refused, identify without an enclosure slot.
machine: ports.json

$ qv_cli_sim /c1/p0 show
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               -      136.73 GB   286749488     QD010000041700      
|
exit 0

$ qv_cli_sim /c1/p2 show
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p2     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c1/p0 show all
| /c1/p0 Status = OK
| /c1/p0 Model = QV-SAS 146GB
| /c1/p0 Firmware Version = 3.AAE
| /c1/p0 Serial = QD010000041700
| /c1/p0 Capacity = 136.73 GB (286749488 Blocks)
| /c1/p0 Reallocated Sectors = 0
| /c1/p0 Power On Hours = 1200
| /c1/p0 Temperature = 30 deg C
| /c1/p0 Spindle Speed = 7200 RPM
| /c1/p0 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
| /c1/p0 Link Speed = 3.0 Gbps
| /c1/p0 NCQ Supported = No
| /c1/p0 NCQ Enabled = Yes
| /c1/p0 Identify Status = N/A
| /c1/p0 Belongs to Unit = N/A
|
exit 0

$ qv_cli_sim /c1/p1 show all
| /c1/p1 Status = OK
| /c1/p1 Model = QV-SATA2 500GB
| /c1/p1 Firmware Version = 3.AAE
| /c1/p1 Serial = QD010100041707
| /c1/p1 Capacity = 465.76 GB (976773168 Blocks)
| /c1/p1 Reallocated Sectors = 0
| /c1/p1 Power On Hours = 1237
| /c1/p1 Temperature = 31 deg C
| /c1/p1 Spindle Speed = 7200 RPM
| /c1/p1 Link Speed Supported = 1.5 Gbps
| /c1/p1 Link Speed = 1.5 Gbps
| /c1/p1 NCQ Supported = Yes
| /c1/p1 NCQ Enabled = Yes
| /c1/p1 Identify Status = N/A
| /c1/p1 Belongs to Unit = N/A
|
| /c1/p1 Drive Smart Data:
| 10 00 01 0F 00 C8 C8 00 00 00 00 00 00 00 03 27 
| 00 B4 B2 0C 17 00 00 00 00 00 05 33 00 64 64 00 
| 00 00 00 00 00 00 09 32 00 63 63 D5 04 00 00 00 
| 00 00 0C 32 00 64 64 29 00 00 00 00 00 00 C2 22 
| 00 59 64 1F 00 00 00 00 00 00 C5 32 00 C8 C8 00 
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
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 EF 
|
|
exit 0

$ qv_cli_sim /c1/p1 show ncq lspeed iostat
| /c1/p1 NCQ Supported = Yes
| /c1/p1 NCQ Enabled = Yes
| /c1/p1 Link Speed Supported = 1.5 Gbps
| /c1/p1 Link Speed = 1.5 Gbps
|
| Object  Status           Unit   P-IO
| ------------------------------------
| /c1/p1  OK               -      0       
|
exit 0

$ qv_cli_sim /c1/p0 show wwn
! Error: (CLI:034) Invalid port command of the controller.
!
!
exit 1

$ qv_cli_sim /c1/p0 show driveinfo
! Error: (CLI:084) Invalid port show command.
!
!
exit 1

$ qv_cli_sim /c1/p2 show drvintf
! Error: (CLI:020) Invalid operation for the current state of the specified port.
!
!
exit 1

$ qv_cli_sim /c1/p0 set identify=on identify=off
| Setting Port Identify on /c1/p0 to [on] ... N/A
| Setting Port Identify on /c1/p0 to [off] ... N/A
|
exit 0

$ qv_cli_sim /c1/p0 set
|
exit 0

$ qv_cli_sim /c1/p0 set identify=blink
! Error: (CLI:086) Invalid port set identify command.
!
!
exit 1

$ qv_cli_sim /c1/p0 set frob
! Error: (CLI:087) Invalid port set command.
!
!
exit 1
