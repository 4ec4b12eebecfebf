# Making units and reshaping them. The demo's c1 (family 4) has one drive,
# p7, in no unit.
#
# A new unit from the free drive, named at once; the next show lists it.
$ qv_cli_sim /c1 add type=single disk=7 name=Scratch
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u3.
| Naming unit /c1/u3 to [Scratch] ... Done.
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       29%     64K     1397.29   ON     ON     
| u1    RAID-1    OK             -       -       -       465.762   OFF    OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
# The same request in the old words ("r" and the RAID type, "p" and the
# ports) after the unit is deleted again.
$ qv_cli_sim /c1/u3 del quiet
| Deleting unit c1/u3 ...Done.
|
|
exit 0
$ qv_cli_sim /c1 createunit rsingle p7 noscan
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u3.
|
exit 0
$ qv_cli_sim /c1/u3 del quiet
| Deleting unit c1/u3 ...Done.
|
|
exit 0
# A RAID-5 grows by the free drive: the unit becomes a migrator holding its
# source (su0) and its destination (du0) until the controller has moved the
# data, 2 % each run on the demo's controllers.
$ qv_cli_sim /c1/u0 migrate type=raid5 disk=7
| Sending migration message to /c1/u0 ... Done.
|
exit 0
$ qv_cli_sim /c1/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       Migrator  MIGRATING      -       2%      -     -       -         
|
| su0      RAID-5    OK             -       -       -     64K     1397.29   
| su0-0    DISK      OK             -       -       p0    -       465.762   
| su0-1    DISK      OK             -       -       p1    -       465.762   
| su0-2    DISK      OK             -       -       p2    -       465.762   
| su0-3    DISK      OK             -       -       p3    -       465.762   
|
| du0      RAID-5    OK             -       -       -     64K     1863.05   
| du0-0    DISK      OK             -       -       p3    -       465.762   
| du0-1    DISK      OK             -       -       p2    -       465.762   
| du0-2    DISK      OK             -       -       p1    -       465.762   
| du0-3    DISK      OK             -       -       p0    -       465.762   
| du0-4    DISK      OK             -       -       p7    -       465.762   
|
exit 0
# A mirror splits into two single disks: u1 keeps the first drive, the
# second becomes the next free unit number.
$ qv_cli_sim /c1/u1 migrate type=single
| Sending migration message to /c1/u1 ... Done.
| Split or migrate u1 to [u1, u3].
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    Migrator  MIGRATING      -       6%      -       1397.29   ON     ON     
| u1    SINGLE    OK             -       -       -       465.762   OFF    OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
