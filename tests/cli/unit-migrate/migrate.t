# A mirror grows into a RAID-5 with one added drive. c2 moves a migration on
# 25 % a run: the unit shows as a migrator (the mirror as su3, the RAID-5 as
# du3) until the fourth run after the start finds it done. The drives go to
# the controller as the mirror's in reverse order, then the added one. A
# unit being migrated cannot be migrated again.
machine: migrate.json

$ qv_cli_sim /c2/u3 migrate type=raid5 disk=7
| Sending migration message to /c2/u3 ... Done.
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    SINGLE    OK             -       -       -       465.762   ON     OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    Migrator  MIGRATING      -       25%     -       465.762   ON     OFF    
| u4    SPARE     OK             -       -       -       465.762   -      OFF    
| u5    RAID-5    DEGRADED       -       -       64K     931.523   ON     OFF    
| u6    RAID-0    OK             -       -       64K     931.523   ON     OFF    
|
exit 0
$ qv_cli_sim /c2/u3 migrate type=raid5 disk=7:13
! Error: (CLI:019) Invalid operation for the current state of the specified unit.
!
!
exit 1
$ qv_cli_sim /c2/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       Migrator  MIGRATING      -       75%     -     -       -         
|
| su3      RAID-1    OK             -       -       -     -       465.762   
| su3-0    DISK      OK             -       -       p5    -       465.762   
| su3-1    DISK      OK             -       -       p6    -       465.762   
| su3/v0   Volume    -              -       -       -     -       465.762   
|
| du3      RAID-5    OK             -       -       -     64K     931.523   
| du3-0    DISK      OK             -       -       p6    -       465.762   
| du3-1    DISK      OK             -       -       p5    -       465.762   
| du3-2    DISK      OK             -       -       p7    -       465.762   
| du3/v0   Volume    -              -       -       -     -       N/A       
|
exit 0
$ qv_cli_sim /c2/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       RAID-5    OK             -       -       -     64K     931.523   
| u3-0     DISK      OK             -       -       p6    -       465.762   
| u3-1     DISK      OK             -       -       p5    -       465.762   
| u3-2     DISK      OK             -       -       p7    -       465.762   
| u3/v0    Volume    -              -       -       -     -       931.523   
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    SINGLE    OK             -       -       -       465.762   ON     OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u4    SPARE     OK             -       -       -       465.762   -      OFF    
| u5    RAID-5    DEGRADED       -       -       64K     931.523   ON     OFF    
| u6    RAID-0    OK             -       -       64K     931.523   ON     OFF    
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Start Migrate Unit(controller=2, unit=3, drives=6 5 7, type=RAID 5, stripe=64, make os aware=yes): Success]
exit 0
