# On the demo machine: a family-4 controller takes no RAID-6, a unit being
# verified may be migrated (the verify gives way), and the demo's migrating
# unit on c3 may not. The demo's migrations do not move on.
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c1/u0 migrate type=raid6 disk=7
! Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
!
!
exit 1
$ qv_cli_sim /c1/u0 migrate type=raid5 disk=7
| Sending migration message to /c1/u0 ... Done.
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    Migrator  MIGRATING      -       0%      -       1397.29   ON     ON     
| u1    RAID-1    OK             -       -       -       465.762   OFF    OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c3/u0 migrate type=raid5 disk=3
! Error: (CLI:019) Invalid operation for the current state of the specified unit.
!
!
exit 1
