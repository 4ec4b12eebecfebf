# A rebuild start on families 4 and 8 whose replacement the controller
# will not put into the unit, and whose single-drive unit made of the
# replacement cannot be deleted again: the refusal ends the command, then
# the drive is named with the delete's refusal and the commands that free
# it; exit 1. The drive's removal deletes that unit (it shows in no
# listing) and the rescan brings the drive back free.
machine: rebuild-cbod-left.json
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Failed.
! Unit busy 
!
!
! Error: /c0/p2 is left in a single-drive unit of its own: it could not be made free again. To put it right: /c0/p2 remove, then /c0 rescan.
! Unit busy 
!
exit 1
$ qv_cli_sim /c0/p2 remove
< y
| Removing /c0/p2 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c0/p2 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c0/p2].
|
exit 0
$ qv_cli_sim /c1/u0 start rebuild disk=2
| Sending rebuild start request to /c1/u0 on 1 disk(s) [2] ... Failed.
! Unit busy 
!
!
! Error: /c1/p2 is left in a single-drive unit of its own: it could not be made free again. To put it right: /c1/p2 remove, then /c1 rescan.
! Unit busy 
!
exit 1
$ qv_cli_sim /c1/p2 remove
< y
| Removing /c1/p2 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c1/p2 ... Done.
|
|
exit 0
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c1/p2].
|
exit 0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      465.76 GB   976773168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p2    OK             -    465.76 GB SATA  2   -            QV-SATA2 500GB      
|
exit 0
