# A rebuild whose replacement is a spare, and whose start the controller
# refuses, on both command sets: the command ends with the controller's
# error, and the drive, taken out of the unit again, is the spare it was.
# The same rebuild then starts.
machine: rebuild-spare-taken-back.json
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
exit 1
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
| u1    SPARE     OK             -       -       -       232.886   -      -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               u1     232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c1/u0 start rebuild disk=2
| Sending rebuild start request to /c1/u0 on 1 disk(s) [2] ... Failed.
! (0x03:0x0121): Drive not degraded 
!
!
exit 1
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
| u1    SPARE     OK             -       -       -       465.762   -      OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               u1     465.76 GB   976773168     QD010200041714      
| p3     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=2
| Sending rebuild start request to /c0/u0 on 1 disk(s) [2] ... Done.
|
|
exit 0
$ qv_cli_sim /c1/u0 start rebuild disk=2
| Sending rebuild start request to /c1/u0 on 1 disk(s) [2] ... Done.
|
|
exit 0
