# A rebuild start that fails, and whose undo fails too, on families 3, 6
# and 8: the start's own error ends the command, then the drive left behind
# is named with the undo's error and the commands that take it back, and the
# command exits 1. On c0 and c2 the replacement stays in the unit, not
# rebuilding; on c1 the drive stays the single-drive unit the rebuild made
# of it. The commands named bring c0 and c2 back to the machine file's
# state, and the same rebuild then starts.
machine: rebuild-undo-fails.json
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c0/p2 is left in /c0/u0 with the operating system's devices unchanged: it could not be taken out again. To put it right: /c0/p2 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c1/u0 start rebuild disk=2
| Sending rebuild start request to /c1/u0 on 1 disk(s) [2] ... Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c1/p2 is left in a single-drive unit of its own: it could not be made free again. To put it right: /c1/p2 remove, then /c1 rescan.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c2/u0 start rebuild disk=2
| Sending rebuild start request to /c2/u0 on 1 disk(s) [2] ... Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c2/p2 is left in /c2/u0 with the operating system's devices unchanged: it could not be taken out again. To put it right: /c2/p2 remove, then /c2 rescan.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c0/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    DEGRADED       -       -       -     -       232.886   
| u0-0     DISK      OK             -       -       p0    -       232.885   
| u0-1     DISK      DEGRADED       -       -       p2    -       232.885   
|
exit 0
$ qv_cli_sim /c2/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    DEGRADED       -       -       -     -       465.762   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      DEGRADED       -       -       p2    -       465.762   
| u0/v0    Volume    -              -       -       -     -       465.762   
|
exit 0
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
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Done.
|
|
exit 0
$ qv_cli_sim /c2/p2 remove
< y
| Removing /c2/p2 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c2/p2 ... Done.
|
|
exit 0
$ qv_cli_sim /c2 rescan
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c2/p2].
|
exit 0
$ qv_cli_sim /c2 show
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
$ qv_cli_sim /c2/u0 start rebuild disk=2
| Sending rebuild start request to /c2/u0 on 1 disk(s) [2] ... Done.
|
|
exit 0
