# Drive ports on the demo machine: families 3 and 4 (show all ends with the
# SMART dump, the later attributes refused), the old-style port info lines,
# iostat on family 6, the family-8 drives in their enclosure slots, and a drive
# of a migrating unit refused before the controller is asked.

$ qv_cli_sim /c0/p3 show all
| /c0/p3 Status = OK
| /c0/p3 Model = QV-ATA 250GB
| /c0/p3 Firmware Version = 2.AAB
| /c0/p3 Serial = QD000300041721
| /c0/p3 Capacity = 232.89 GB (488397168 Blocks)
| /c0/p3 Belongs to Unit = u0
|
| /c0/p3 Drive Smart Data:
| 10 00 01 0F 00 C8 C8 00 00 00 00 00 00 00 03 27 
| 00 B4 B2 0C 17 00 00 00 00 00 05 33 00 64 64 0C 
| 00 00 00 00 00 00 09 32 00 63 63 1F 05 00 00 00 
| 00 00 0C 32 00 64 64 2B 00 00 00 00 00 00 C2 22 
| 00 57 64 21 00 00 00 00 00 00 C5 32 00 C8 C8 00 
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
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 96 
|
|
exit 0

$ qv_cli_sim /c0/p3 show drvintf
! Error: (CLI:034) Invalid port command of the controller.
!
!
exit 1

$ qv_cli_sim /c0/p3 show iostat
! Error: (CLI:034) Invalid port command of the controller.
!
!
exit 1

$ qv_cli_sim /c0/p3 set dpmstat=clear
! Error: (CLI:087) Invalid port set command.
!
!
exit 1

$ qv_cli_sim /c0/p3 set identify=on
! Error: (CLI:034) Invalid port command of the controller.
!
!
exit 1

$ qv_cli_sim /c1/p1 show status capacity unit
| /c1/p1 Status = OK
| /c1/p1 Capacity = 465.76 GB (976773168 Blocks)
| /c1/p1 Belongs to Unit = u0
|
exit 0

$ qv_cli_sim /c1/p1 show lspeed
! Error: (CLI:034) Invalid port command of the controller.
!
!
exit 1

$ qv_cli_sim /c1/p1 set identify=on
! Error: (CLI:034) Invalid port command of the controller.
!
!
exit 1

$ qv_cli_sim /c1/p1 show dpmstat
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p1     OK               u0     0       0       0.000        0         
|
exit 0

$ qv_cli_sim info c1 p1 status model serial capacity firmware
| /c1/p1 Status = OK
| /c1/p1 Model = QV-SATA2 500GB
| /c1/p1 Serial = QD010100041707
| /c1/p1 Capacity = 465.76 GB (976773168 Blocks)
| /c1/p1 Firmware Version = 3.AAE
|
exit 0

$ qv_cli_sim info c1 p1 unit
! Error: (CLI:012) Invalid argument to the info command.
!
!
exit 1

$ qv_cli_sim /c2/p23 show
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p23    UNKNOWN          -      931.51 GB   1953525168    QD022300041861      
|
exit 0

$ qv_cli_sim /c2/p22 show
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p22    OK               u?     931.51 GB   1953525168    QD022200041854      
|
exit 0

$ qv_cli_sim /c2/p5 show iostat
|
| Object  Status           Unit   P-IO
| ------------------------------------
| /c2/p5  OK               u0     1       
|
exit 0

$ qv_cli_sim /c3/p6 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p6    OK             u1   279.39 GB SAS   -   /c3/e0/slt0  QV-SAS 300GB        
|
exit 0

$ qv_cli_sim /c3/p7 show drvintf lspeed
| /c3/p7 Drive Type = SATA
| /c3/p7 Interface Type = Enclosure
| /c3/p7 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
| /c3/p7 Link Speed = 3.0 Gbps
|
exit 0

$ qv_cli_sim /c3/p0 remove q
| Removing port /c3/p0 ... Failed.
! Error: (CLI:088) Failed to export a drive which belongs to a migrating unit.
!
!
exit 1

$ qv_cli_sim /c3/p0 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   279.39 GB SAS   0   -            QV-SAS 300GB        
|
exit 0
