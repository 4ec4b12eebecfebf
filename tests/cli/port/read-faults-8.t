# A family-8 controller whose reads fail with an I/O error, one in each run:
# the failure is said as that error, never as the absence the read looked
# for. A port whose status read fails is not "Invalid operation for the
# current state of the specified port" (drvintf, show all), a drive whose
# unit read fails does not belong to "N/A", a row whose phy lookup cannot
# read the port status, or whose interface cannot be read, does not say
# "Port is not connected to a drive slot" (alone and in the controller's
# show), a phy count that cannot be read ends the discovery rather than
# leaving a phy out ("Invalid port specified", a table without it), and the
# port table leaves out no drive it could not read nor every port when the
# port count cannot be read. An active unit count whose unit list cannot be
# read is no count of 0.
machine: read-faults-8.json

$ qv_cli_sim /c0/p0 show drvintf
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/p1 show all
| /c0/p1 Status = OK
| /c0/p1 Model = QV-SATA2 500GB
| /c0/p1 Firmware Version = 3.AAE
| /c0/p1 Serial = QD000100041707
| /c0/p1 Capacity = 465.76 GB (976773168 Blocks)
| /c0/p1 WWN = 5000c50000000001
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/p1 show unit
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/p0 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SAS   -   -            QV-SATA2 500GB      
|
! Error: Cannot read /c0/p0.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SAS   -   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             -    465.76 GB SAS   -   -            QV-SATA2 500GB      
|
! Error: Cannot read /c0/p0.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0/p2 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p2    OK             -    465.76 GB SAS   -   -            QV-SATA2 500GB      
|
! Error: Cannot read /c0/p2.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0/phy0 show
! (0x09:0x0005): Input/output error
!
!
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim /c0/phy1 set link=auto
! (0x09:0x0005): Input/output error
!
!
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim /c0 show phy
! (0x09:0x0005): Input/output error
!
!
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim /c0 show drivestatus
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SAS   0   -            QV-SATA2 500GB      
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 show drivestatus
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 show activeunitcnt
| Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1
