# A rebuild start on the older family whose replacement the controller will
# not put into the unit, and whose single-drive unit made of the
# replacement cannot be deleted again: the refusal ends the command, then
# the drive is named with the delete's refusal and the way back: the same
# rebuild, which takes a drive in such a unit (as a spare add or a create
# would); exit 1. Run, it starts the rebuild with that drive.
machine: rebuild-classic-left.json

$ qv_cli_sim /c0/u1 start rebuild disk=7
| Sending rebuild start request to /c0/u1 on 1 disk(s) [7] ... Failed.
! (0x0E:0x05C8): Out of heap memory
!
!
! Error: /c0/p7 is left in a single-drive unit of its own: it could not be made free again. To put it right: /c0/u1 start rebuild disk=7.
! (0x0E:0x05C8): Out of heap memory
!
exit 1
$ qv_cli_sim /c0/u1 start rebuild disk=7
| Sending rebuild start request to /c0/u1 on 1 disk(s) [7] ... Done.
|
|
exit 0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u1    RAID-1    REBUILDING     0%      -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     NOT-PRESENT      -      -           -             -
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     OK               u1     232.88 GB   488397168     QD000400041728      
| p5     OK               -      232.88 GB   488397168     QD000500041735      
| p6     NOT-PRESENT      -      -           -             -
| p7     DEGRADED         u1     232.88 GB   488397168     QD000700041749      
|
exit 0
