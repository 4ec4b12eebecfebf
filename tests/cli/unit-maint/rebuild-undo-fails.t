# A rebuild start that fails, and whose undo fails too, on families 3, 6
# and 8: the start's own error ends the command, then the drive left behind
# is named with the undo's error, and the command exits 1. On c0 and c2 the
# replacement stays in the unit, not rebuilding; on c1 the drive stays the
# single-drive unit the rebuild made of it.
machine: rebuild-undo-fails.json
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Failed.
! (0x09:0x0005): Input/output error
!
!
! Error: /c0/p2 is left in /c0/u0: it could not be taken out again.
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
! Error: /c2/p2 is left in /c2/u0: it could not be taken out again.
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
