# Rebuild on the newer controller of the demo machine: the degraded RAID-10
# u3 of c2 takes the spare p19 (the spare unit u5 goes); a drive word with
# its own "p" is no drive list.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0
$ qv_cli_sim /c2/u3 start rebuild disk=p19
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c2/u3 start rebuild disk=19
| Sending rebuild start request to /c2/u3 on 1 disk(s) [19] ... Done.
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
| u3    RAID-10   REBUILDING     50%     -       64K     1863.03   ON     OFF    
| u4    SINGLE    OK             -       -       -       931.513   ON     OFF    
| u6    JBOD      OK             -       -       -       931.513   ON     OFF    
| u7    RAID-0    INOPERABLE     -       -       64K     1863.03   ON     OFF    
|
exit 0
