# The maintenance verbs as an administrator types them on the demo machine.
# Pause and resume take a rebuild only, so "pause verify" names no task.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0
$ qv_cli_sim /c1/u0 start verify
! Error: (CLI:019) Invalid operation for the current state of the specified unit.
!
!
exit 1
$ qv_cli_sim /c1/u0 pause verify
! Error: (CLI:074) Invalid pause command.
!
!
exit 1
$ qv_cli_sim /c1/u0 resume verify
! Error: (CLI:076) Invalid resume command.
!
!
exit 1
$ qv_cli_sim /c1/u0 stop verify
| Stopped verify on /c1/u0
|
exit 0
$ qv_cli_sim /c1/u0 start verify
| Sending start verify message to /c1/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 pause rebuild
| Sending rebuild pause request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 resume rebuild
| Sending rebuild resume request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c1 flush
| Flushing write-cache on unit /c1/u0 ...Done.
| Flushing write-cache on unit /c1/u1 ...Done.
| Flushing write-cache on unit /c1/u2 ...Done.
|
exit 0
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim /c2/u4 remove
< n
| Removing /c2/u4 will take the unit offline.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0
$ qv_cli_sim /c2/u4 del
< n
| Deleting /c2/u4 will cause the data on the unit to be permanently lost.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0
$ qv_cli_sim /c2 remove u4
| Removing /c2/u4 ... Done.
|
|
exit 0
$ qv_cli_sim maint deleteunit c2 u4
| Deleting unit c2/u4 ...
\
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
# An inoperable unit's removal warns of its unflushed cache; its deletion
# only of the data.
$ qv_cli_sim /c2/u7 remove
< n
| Removing /c2/u7 will take the unit offline.
| Any unflushed cache associated with this unit will be deleted.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0
$ qv_cli_sim /c2/u7 del
<
| Deleting /c2/u7 will cause the data on the unit to be permanently lost.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0
$ qv_cli_sim /c2/u6 del
< y
| Deleting /c2/u6 will cause the data on the unit to be permanently lost.
| Do you want to continue ? Y|N [N]: Deleting unit c2/u6 ...Done.
|
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    OK             -       -       64K     3726.05   ON     OFF    
| u1    RAID-50   REBUILDING     70%     -       64K     3726.05   ON     OFF    
| u2    RAID-5    INITIALIZING   -       60%     64K     1863.03   ON     OFF    
| u3    RAID-10   DEGRADED       -       -       64K     1863.03   ON     OFF    
| u5    SPARE     OK             -       -       -       931.513   -      OFF    
| u7    RAID-0    INOPERABLE     -       -       64K     1863.03   ON     OFF    
|
exit 0
