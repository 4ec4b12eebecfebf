# A read that fails with an I/O error is reported as that error, never as
# the absence it checked for, on both command sets: a delete and an export
# whose unit status read fails (not "No such unit to delete"), a create and
# a drive removal whose presence read fails (not "Port empty"), a battery
# show whose online-state read fails (not "Battery Backup Unit is not
# present."), and a discovery whose unit status read fails (not "Invalid
# unit ID"). Nothing changed: both mirrors are still there.
machine: io-errors.json

$ qv_cli_sim /c0/u0 del quiet
| Deleting unit c0/u0 ...Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c1/u0 remove quiet
| Removing /c1/u0 ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 add type=raid1 disk=2:3
| Creating new unit on controller /c0 ...  Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c1/p4 remove quiet
| Removing port /c1/p4 ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c1/bbu show
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 show
! (0x09:0x0005): Input/output error
!
!
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
|
exit 0

$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
exit 0
