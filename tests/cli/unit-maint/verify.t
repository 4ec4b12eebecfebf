# Verify in both styles on both families. c1 moves its tasks on 10 % a run.
machine: maint.json

$ qv_cli_sim /c1/u0 start verify
| Sending start verify message to /c1/u0 ... Done.
|
exit 0
$ qv_cli_sim /c1/u2 start verify
| Sending start verify message to /c1/u2 ... Done.
| Unit was not previously initialized.  Will be initialized first before verified.
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       20%     64K     931.523   ON     OFF    
| u1    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
| u2    RAID-5    INITIALIZING   -       10%     64K     931.523   ON     OFF    
| u3    JBOD      OK             -       -       -       465.762   ON     OFF    
| u4    RAID-0    OK             -       -       64K     465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c1/u0 start verify
! Error: (CLI:019) Invalid operation for the current state of the specified unit.
!
!
exit 1
$ qv_cli_sim /c1/u0 stop verify
| Stopped verify on /c1/u0
|
exit 0
$ qv_cli_sim /c1/u0 stop verify
! Error: (CLI:019) Invalid operation for the current state of the specified unit.
!
!
exit 1
$ qv_cli_sim /c1/u1 start verify
! Error: (CLI:019) Invalid operation for the current state of the specified unit.
!
!
exit 1
$ qv_cli_sim /c1/u0 start verify now
! Error: (CLI:068) Invalid start command.
!
!
exit 1
$ qv_cli_sim /c1/u0 stop
! Error: (CLI:071) Invalid stop command.
!
!
exit 1
$ qv_cli_sim /c1/u0 stop verify help
|   /cx/ux stop verify
|
|
exit 0
# Old style; RAID-0, spare and JBOD refuse it on the older family only.
$ qv_cli_sim maint verify c0 u1
| Sending start verify message to /c0/u1 ... Done.
|
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
| u1    RAID-5    VERIFYING      -       20%     64K     465.772   ON     -      
| u2    SPARE     OK             -       -       -       238.419   -      -      
| u3    RAID-0    OK             -       -       64K     232.886   ON     -      
|
exit 0
$ qv_cli_sim maint verify c0 u1 stop
| Stopped verify on /c0/u1
|
exit 0
$ qv_cli_sim maint verify c0 u1 again
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim maint verify c0 u3
! Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
!
!
exit 1
$ qv_cli_sim maint verify c0 u2 start
! Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
!
!
exit 1
$ qv_cli_sim /c0/u3 start verify
| Sending start verify message to /c0/u3 ... Failed.
! (0x0B:0x0049): Verify operation invalid for unit configuration
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Veify Unit(controller=1, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Veify Unit(controller=1, unit=2): Success]
| Mon Dec 14 01:39:18 2026 CLI [Veify Unit(controller=0, unit=1): Success]
| Mon Dec 14 01:39:18 2026 CLI [Veify Unit(controller=0, unit=3): Failed]
exit 0
