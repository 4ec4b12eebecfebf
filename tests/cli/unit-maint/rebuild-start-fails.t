# The rebuild's start refused after the replacement drive went into the
# unit, on both command sets: the command fails with the controller's
# reason, the drive is free again, and the same command then rebuilds.
machine: rebuild-start-fails.json
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
exit 1
$ qv_cli_sim /c0/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    DEGRADED       -       -       -     -       232.886   
| u0-0     DISK      OK             -       -       p0    -       232.885   
| u0-1     DISK      DEGRADED       -       -       -     -       0         
|
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Done.
|
|
exit 0
$ qv_cli_sim /c0/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    REBUILDING     0%      -       -     -       232.886   
| u0-0     DISK      OK             -       -       p0    -       232.885   
| u0-1     DISK      DEGRADED       -       -       p2    -       232.885   
|
exit 0
$ qv_cli_sim /c1/u0 start rebuild disk=2
| Sending rebuild start request to /c1/u0 on 1 disk(s) [2] ... Failed.
! (0x03:0x0121): Drive not degraded 
!
!
exit 1
$ qv_cli_sim /c1/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    DEGRADED       -       -       -     -       465.762   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      DEGRADED       -       -       -     -       0         
| u0/v0    Volume    -              -       -       -     -       465.762   
|
exit 0
$ qv_cli_sim /c1/u0 start rebuild disk=2
| Sending rebuild start request to /c1/u0 on 1 disk(s) [2] ... Done.
|
|
exit 0
$ qv_cli_sim /c1/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    REBUILDING     0%      -       -     -       465.762   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      DEGRADED       -       -       p2    -       465.762   
| u0/v0    Volume    -              -       -       -     -       465.762   
|
exit 0
