# Drive ports of a family-8 controller: the VPort row of a drive, of an empty port,
# of a drive in an enclosure slot and of a drive with a 40-character model; every
# attribute word; the guards and refusals.
machine: ports.json

$ qv_cli_sim /c0/p0 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   279.39 GB SAS   0   -            QV-SAS 300GB        
|
exit 0

$ qv_cli_sim /c0/p1 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p1    OK             -    465.76 GB SATA  1   -            QV-SATA2 500GB EXTE 
|
exit 0

$ qv_cli_sim /c0/p2 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p2    OK             -    465.76 GB SATA  -   -            QV-SATA2 500GB      
|
exit 0

$ qv_cli_sim /c0/p3 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p3    NOT-PRESENT    -    -         -     -   -            -
|
exit 0

$ qv_cli_sim /c0/p0 show all
| /c0/p0 Status = OK
| /c0/p0 Model = QV-SAS 300GB
| /c0/p0 Firmware Version = 3.AAE
| /c0/p0 Serial = QD000000041700
| /c0/p0 Capacity = 279.40 GB (585937500 Blocks)
| /c0/p0 WWN = 5000c50000000000
| /c0/p0 Drive Type = SAS
| /c0/p0 Interface Type = Direct
| /c0/p0 Drive Ports = 1
| /c0/p0 Drive Connections = 1
| /c0/p0 Reallocated Sectors = 0
| /c0/p0 Power On Hours = 1200
| /c0/p0 Temperature = 30 deg C
| /c0/p0 Spindle Speed = 7200 RPM
| /c0/p0 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
| /c0/p0 Link Speed = 3.0 Gbps
| /c0/p0 Queuing Supported = Yes
| /c0/p0 Queuing Enabled = Yes
| /c0/p0 Identify Status = N/A
| /c0/p0 Belongs to Unit = u0
|
exit 0

$ qv_cli_sim /c0/p0 show status model firmware serial capacity unit
| /c0/p0 Status = OK
| /c0/p0 Model = QV-SAS 300GB
| /c0/p0 Firmware Version = 3.AAE
| /c0/p0 Serial = QD000000041700
| /c0/p0 Capacity = 279.40 GB (585937500 Blocks)
| /c0/p0 Belongs to Unit = u0
|
exit 0

$ qv_cli_sim /c0/p0 show wwn drvintf ports connections rasect spindlespd
| /c0/p0 WWN = 5000c50000000000
| /c0/p0 Drive Type = SAS
| /c0/p0 Interface Type = Direct
| /c0/p0 Drive Ports = 1
| /c0/p0 Drive Connections = 1
| /c0/p0 Reallocated Sectors = 0
| /c0/p0 Spindle Speed = 7200 RPM
|
exit 0

$ qv_cli_sim /c0/p0 show lspeed ncq identify
| /c0/p0 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
| /c0/p0 Link Speed = 3.0 Gbps
| /c0/p0 Queuing Supported = Yes
| /c0/p0 Queuing Enabled = Yes
| /c0/p0 Identify Status = N/A
|
exit 0

$ qv_cli_sim /c0/p0 show driveinfo
| /c0/p0 Drive Type = SAS
| /c0/p0 Interface Type = Direct
| /c0/p0 Drive Ports = 1
| /c0/p0 Drive Connections = 1
|
exit 0

$ qv_cli_sim /c0/p1 show pohrs temperature lspeed
| /c0/p1 Power On Hours = N/A
| /c0/p1 Temperature = Not available
| /c0/p1 Link Speed Supported = 3.0 Gbps
| /c0/p1 Link Speed = unknown
|
exit 0

$ qv_cli_sim /c0/p1 show unit smart
| /c0/p1 Belongs to Unit = N/A
|
| /c0/p1 Drive Smart Data:
| 10 00 01 0F 00 C8 C8 00 00 00 00 00 00 00 03 27 
| 00 B4 B2 0C 17 00 00 00 00 00 05 33 00 64 64 00 
| 00 00 00 00 00 00 09 32 00 63 63 FF FF 00 00 00 
| 00 00 0C 32 00 64 64 29 00 00 00 00 00 00 C2 22 
| 00 79 64 FF FF 00 00 00 00 00 C5 32 00 C8 C8 00 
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
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 CB 
|
|
exit 0

$ qv_cli_sim /c0/p2 show drvintf
| /c0/p2 Drive Type = SATA
| /c0/p2 Interface Type = Enclosure
|
exit 0

$ qv_cli_sim /c0/p4 show temperature ncq ports connections
| /c0/p4 Temperature = -
| /c0/p4 Queuing Supported = Yes
| /c0/p4 Queuing Enabled = -
| /c0/p4 Drive Ports = -
| /c0/p4 Drive Connections = 1
|
! Error: Cannot read /c0/p4.
! (0x03:0x0204): Drive timeout 
!
exit 1

$ qv_cli_sim /c0/p3 show status
! Error: (CLI:020) Invalid operation for the current state of the specified port.
!
!
exit 1

$ qv_cli_sim /c0/p3 show unit
! Error: (CLI:020) Invalid operation for the current state of the specified port.
!
!
exit 1

$ qv_cli_sim /c0/p3 show rasect
! Error: (CLI:020) Invalid operation for the current state of the specified port.
!
!
exit 1

$ qv_cli_sim /c0/p3 show wwn
| /c0/p3 WWN = ... Error.
! (0x03:0x010B): Parameter table does not exist 
!
!
exit 1

$ qv_cli_sim /c0/p0 show driveinfo bogus
| /c0/p0 Drive Type = SAS
| /c0/p0 Interface Type = Direct
| /c0/p0 Drive Ports = 1
| /c0/p0 Drive Connections = 1
|
exit 0

$ qv_cli_sim /c0/p0 show bogus
! Error: (CLI:084) Invalid port show command.
!
!
exit 1

$ qv_cli_sim /c0/p0 show help
|
|   /cx/px show                                                      
|   /cx/px show Attribute [Attribute ...]       where Attribute is:  
|               status|model|firmware|serial|capacity|smart|
|               ncq|identify|lspeed|(Heron-B/C/D only)
|               driveinfo|ports|connections|drvintf|wwn|(Heron-D only)
|               rasect|pohrs|temperature|spindlespd|(Heron-C/D only)
|   /cx/px show all                                                  
|   /cx/px show dpmstat [type=<inst|ra|lct|histdata|ext>]
|           (Heron-B/C/D, except for type=ext which is Heron-C/D only)
|           (default: same as type=ra)
|
|
|
exit 0

$ qv_cli_sim /c0/p0 show iostat
|
| Object  Status           Unit   P-IO
| ------------------------------------
| /c0/p0  OK               u0     3       
|
exit 0

$ qv_cli_sim /c0/p0
! Error: (CLI:036) Invalid port command syntax.
!
!
exit 1

$ qv_cli_sim /c0/p0 frob
! Error: (CLI:035) Invalid port command.
!
!
exit 1
