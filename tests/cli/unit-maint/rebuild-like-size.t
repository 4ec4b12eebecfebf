# Older-family rebuilds with a replacement exactly as large as the surviving
# member, run to their end. The member records carry the drive less the 2048
# sectors the controller keeps (232.885 GB of 488,397,168-sector drives), so a
# drive of the same size passes the check (replacement - 2048 not below the
# member). The tasks move on 25 % a run, before the run's command: the
# demo's RAID-10 rebuild (at 50 %) ends in the second run.
#
# The demo's degraded mirror u1 takes the free p7.
env: QV_SIM_TASK_STEP=25

$ qv_cli_sim /c0/u1 start rebuild disk=7
| Sending rebuild start request to /c0/u1 on 1 disk(s) [7] ... Done.
|
|
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-10   OK             -       -       64K     465.772   ON     -      
| u1    RAID-1    REBUILDING     25%     -       -       232.886   ON     -      
| u2    JBOD      OK             -       -       -       232.886   OFF    -      
| u3    SPARE     OK             -       -       -       232.886   -      -      
|
exit 0
$ qv_cli_sim /c0/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-1    REBUILDING     50%     -       -     -       232.886   
| u1-0     DISK      OK             -       -       p4    -       232.885   
| u1-1     DISK      DEGRADED       -       -       p7    -       232.885   
|
exit 0
$ qv_cli_sim /c0/u1 show rebuildstatus
| /c0/u1 is rebuilding with percent completion = 75%
|
exit 0
$ qv_cli_sim /c0/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-1    OK             -       -       -     -       232.886   
| u1-0     DISK      OK             -       -       p4    -       232.885   
| u1-1     DISK      OK             -       -       p7    -       232.885   
|
exit 0
# A fresh mirror of p5 and p6 (the JBOD and the spare make way); p6 leaves
# the controller, comes back by a rescan as a free drive and rebuilds the
# mirror it left.
$ qv_cli_sim /c0/u2 del quiet
| Deleting unit c0/u2 ...Done.
|
|
exit 0
$ qv_cli_sim /c0/u3 del quiet
| Deleting unit c0/u3 ...Done.
|
|
exit 0
$ qv_cli_sim /c0 add type=raid1 disk=5-6
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u2.
|
exit 0
$ qv_cli_sim /c0/p6 remove quiet
| Removing port /c0/p6 ... Done.
|
|
exit 0
$ qv_cli_sim /c0/u2 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u2       RAID-1    DEGRADED       -       -       -     -       232.885   
| u2-0     DISK      OK             -       -       p5    -       232.885   
| u2-1     DISK      DEGRADED       -       -       -     -       0         
|
exit 0
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c0/p6].
|
exit 0
$ qv_cli_sim /c0/u2 start rebuild disk=6
| Sending rebuild start request to /c0/u2 on 1 disk(s) [6] ... Done.
|
|
exit 0
$ qv_cli_sim /c0/u2 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u2       RAID-1    REBUILDING     25%     -       -     -       232.885   
| u2-0     DISK      OK             -       -       p5    -       232.885   
| u2-1     DISK      DEGRADED       -       -       p6    -       232.885   
|
exit 0
$ qv_cli_sim /c0/u2 show rebuildstatus
| /c0/u2 is rebuilding with percent completion = 50%
|
exit 0
$ qv_cli_sim /c0/u2 show rebuildstatus
| /c0/u2 is rebuilding with percent completion = 75%
|
exit 0
$ qv_cli_sim /c0/u2 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u2       RAID-1    OK             -       -       -     -       232.885   
| u2-0     DISK      OK             -       -       p5    -       232.885   
| u2-1     DISK      OK             -       -       p6    -       232.885   
|
exit 0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-10   OK             -       -       64K     465.772   ON     -      
| u1    RAID-1    OK             -       -       -       232.886   ON     -      
| u2    RAID-1    OK             -       -       -       232.885   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               u0     232.88 GB   488397168     QD000200041714      
| p3     OK               u0     232.88 GB   488397168     QD000300041721      
| p4     OK               u1     232.88 GB   488397168     QD000400041728      
| p5     OK               u2     232.88 GB   488397168     QD000500041735      
| p6     OK               u2     232.88 GB   488397168     QD000600041742      
| p7     OK               u1     232.88 GB   488397168     QD000700041749      
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Rebuild Unit(controller=0, unit=1, drives=7, ignore ecc=no): Success]
| Mon Dec 14 01:39:18 2026 CLI [Delete Unit(controller=0, unit=2, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Delete Unit(controller=0, unit=3, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=5 6, type=RAID 1, stripe=n/a, make os aware=yes, unit created=2): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Drive(controller=0, drive=6): Success]
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=0, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [    Rescan found drive on port6]
| Mon Dec 14 01:39:18 2026 CLI [Rebuild Unit(controller=0, unit=2, drives=6, ignore ecc=no): Success]
exit 0
