# The newer families' removal of a spare's drive deletes the spare first;
# when the removal then fails, the spare is made again on its drive and the
# command ends with the removal's own error. Family 6 (c1): an I/O error,
# the spare back as it was. Family 4 (c0): refused, the spare back under
# the lowest free number, which is named. Family 8 (c2): refused, and the
# create of the spare refused too: the free drive is named with the command
# that makes it the spare again, and that command does.
machine: spare-drive-remove-fails.json

$ qv_cli_sim /c1/p6 remove
< y
| Removing /c1/p6 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c1/p6 ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    SPARE     OK             -       -       -       465.762   -      OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     OK               u1     465.76 GB   976773168     QD010600041742      
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0/p6 remove
< y
| Removing /c0/p6 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c0/p6 ... Failed.
! (0x03:0x010E): Invalid operation for specified port 
!
!
! Error: /c0/u3 (spare) was deleted and made again as /c0/u1: it could not get its number back.
! (0x03:0x010E): Invalid operation for specified port 
!
exit 1
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    SPARE     OK             -       -       -       465.762   -      OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     OK               u0     465.76 GB   976773168     QD000100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     OK               u1     465.76 GB   976773168     QD000600041742      
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c2/p6 remove
< y
| Removing /c2/p6 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c2/p6 ... Failed.
! (0x03:0x010E): Invalid operation for specified port 
!
!
! Error: /c2/u1 (spare) was deleted and could not be made again: /c2/p6 is a free drive. To put it right: /c2 add type=spare disk=6.
! (0x03:0x0103): SGL size does not match command 
!
exit 1
$ qv_cli_sim /c2 show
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
$ qv_cli_sim /c2 add type=spare disk=6
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u1.
| WARNING: This Spare unit may replace failed drive of same interface type only
|
exit 0
$ qv_cli_sim /c2 show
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
