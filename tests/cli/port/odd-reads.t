# Behaviour kept on purpose although it looks odd: a removal whose migrating-unit check cannot read the
# drive's unit ends with the controller's reason; a drive whose unit reads
# as migrating is refused. A failing phy read shows the phy unread in the
# VPort table, said as a failed read; the rows after it stay.
machine: odd-reads.json

$ qv_cli_sim /c0 show drivestatus
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  -   -            QV-SATA2 500GB      
| p2    Unknown        -    465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    OK             -    465.76 GB SATA  3   -            QV-SATA2 500GB      
|
! Error: Cannot read /c0/p1.
! (0x03:0x0204): Drive timeout 
!
! Error: Cannot read /c0/p2.
! (0x03:0x0204): Drive timeout 
!
exit 1

$ qv_cli_sim /c0/p2 remove quiet
| Removing port /c0/p2 ... Failed.
! (0x03:0x0204): Drive timeout 
!
!
exit 1

$ qv_cli_sim /c0/p0 remove quiet
| Removing port /c0/p0 ... Failed.
! Error: (CLI:088) Failed to export a drive which belongs to a migrating unit.
!
!
exit 1
