# A family-6 controller whose reads fail with an I/O error, one in each run:
# the failure is said as that error, never as the absence the read looked
# for. A port whose status read fails is not "Invalid operation for the
# current state of the specified port" (drvintf, iostat), a drive whose unit
# read fails does not belong to "N/A", the port table shows no NOT-PRESENT
# row for a drive it could not read and no empty table for a port count it
# could not read.
machine: read-faults-6.json

$ qv_cli_sim /c0/p0 show drvintf
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/p1 show iostat
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/p1 show unit
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
! (0x09:0x0005): Input/output error
!
!
exit 1
