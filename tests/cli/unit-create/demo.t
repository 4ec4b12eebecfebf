# Creation on the demo machine: c1 (family 4) has one free drive. On c2
# only drives 22 and 23 are in no unit: 22 carries an absent unit's
# configuration and is named before anything is sent, 23 is refused by the
# controller, as are drives that belong to a unit; c2 stays as it was.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       25%     64K     1397.29   ON     ON     
| u1    RAID-1    OK             -       -       -       465.762   OFF    OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c1 add type=single disk=7 name=Scratch
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u3.
| Naming unit /c1/u3 to [Scratch] ... Done.
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       25%     64K     1397.29   ON     ON     
| u1    RAID-1    OK             -       -       -       465.762   OFF    OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c1/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       SINGLE    OK             -       -       p7    -       465.762   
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
| u4    SINGLE    OK             -       -       -       931.513   ON     OFF    
| u5    SPARE     OK             -       -       -       931.513   -      OFF    
| u6    JBOD      OK             -       -       -       931.513   ON     OFF    
| u7    RAID-0    INOPERABLE     -       -       64K     1863.03   ON     OFF    
|
exit 0
$ qv_cli_sim /c2 add type=raid1 disk=22:23
| The following drive(s) cannot be used [22].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c2 add type=single disk=23
| Creating new unit on controller /c2 ...  Failed.
! (0x0B:0x0020): Drive error
!
!
exit 1
$ qv_cli_sim /c2 add type=raid5 disk=19-21 stripe=64 name=vol1
| Creating new unit on controller /c2 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    OK             -       -       64K     3726.05   ON     OFF    
| u1    RAID-50   REBUILDING     70%     -       64K     3726.05   ON     OFF    
| u2    RAID-5    INITIALIZING   -       60%     64K     1863.03   ON     OFF    
| u3    RAID-10   DEGRADED       -       -       64K     1863.03   ON     OFF    
| u4    SINGLE    OK             -       -       -       931.513   ON     OFF    
| u5    SPARE     OK             -       -       -       931.513   -      OFF    
| u6    JBOD      OK             -       -       -       931.513   ON     OFF    
| u7    RAID-0    INOPERABLE     -       -       64K     1863.03   ON     OFF    
|
exit 0
# The logged create: drives, type, stripe and the new unit; a refused
# request is logged as failed.
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=1 drives=7, type=SINGLE DISK, stripe=n/a, make os aware=yes, unit created=3): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Unit Name(controller=1, unit=3, name=Scratch): Success]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=2 drives=23, type=SINGLE DISK, stripe=n/a, make os aware=yes): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=2 drives=19 20 21, type=RAID 5, stripe=64, make os aware=yes): Failed]
exit 0
