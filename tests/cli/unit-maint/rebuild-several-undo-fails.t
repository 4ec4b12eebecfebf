# A rebuild over two drives on the older family whose second drive fails
# from its first step on, and whose take-back of the first drive fails too:
# the command ends with the failing step's error, names the drive left
# rebuilding in the unit with the commands that take it out, and exits 1.
# Those commands bring the machine back to the machine file's state, and
# the same rebuild then starts.
machine: rebuild-several-undo-fails.json
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0/u0 start rebuild disk=4-5
| Sending rebuild start request to /c0/u0 on 2 disk(s) [4, 5] ... Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c0/p4 is left in /c0/u0 with the operating system's devices unchanged: it could not be taken out again. To put it right: /c0/p4 remove, then /c0 rescan.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c0/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-10   REBUILDING     50%     -       -     64K     465.772   
| u0-0     RAID-1    REBUILDING     0%      -       -     -       -         
| u0-0-0   DISK      OK             -       -       p0    -       232.885   
| u0-0-1   DISK      DEGRADED       -       -       p4    -       232.885   
| u0-1     RAID-1    DEGRADED       -       -       -     -       -         
| u0-1-0   DISK      OK             -       -       p2    -       232.885   
| u0-1-1   DISK      DEGRADED       -       -       -     -       0         
|
exit 0
$ qv_cli_sim /c0/p4 remove
< y
| Removing /c0/p4 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c0/p4 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c0/p4].
|
exit 0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-10   DEGRADED       -       -       64K     465.772   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               u0     232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     OK               -      232.88 GB   488397168     QD000400041728      
| p5     OK               -      232.88 GB   488397168     QD000500041735      
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=4-5
| Sending rebuild start request to /c0/u0 on 2 disk(s) [4, 5] ... Done.
|
|
exit 0
