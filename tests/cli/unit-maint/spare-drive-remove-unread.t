# A removal of a spare's drive that the controller refuses, on family 8:
# the spare was deleted for it, and neither its create again nor the read
# that would tell whether the create made it reaches the controller. The
# note names the command that makes the spare again, and it does.
machine: spare-drive-remove-unread.json

$ qv_cli_sim /c0/p6 remove quiet
| Removing port /c0/p6 ... Failed.
! (0x03:0x010E): Invalid operation for specified port 
!
!
! Error: /c0/u1 (spare) was deleted, and whether it could be made again on /c0/p6 could not be read. To put it right: /c0 add type=spare disk=6.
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
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p6    OK             -    465.76 GB SATA  6   -            QV-SATA2 500GB      
|
exit 0

$ qv_cli_sim /c0 add type=spare disk=6
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u1.
| WARNING: This Spare unit may replace failed drive of same interface type only
|
exit 0

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    SPARE     OK             -       -       -       465.762   -      OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
|
exit 0
