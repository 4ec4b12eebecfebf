# Rebuild on the older controller c0: a replacement too small for the
# degraded mirror is refused before the free drive is touched; the spare p5
# replaces the missing member. The firmware moves a running rebuild on 20 %
# each run; a paused one stays where it is until it is resumed.
machine: maint.json

$ qv_cli_sim /c0/u0 start rebuild disk=6
| Sending rebuild start request to /c0/u0 on 1 disk(s) [6] ... Failed.
! (0x0B:0x0036): Replacement drive is too small for rebuild operation
!
!
exit 1
$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u3     232.88 GB   488397168     QD000100041707      
| p2     OK               u1     232.88 GB   488397168     QD000200041714      
| p3     OK               u1     232.88 GB   488397168     QD000300041721      
| p4     OK               u1     232.88 GB   488397168     QD000400041728      
| p5     OK               u2     238.41 GB   500000000     QD000500041735      
| p6     OK               -      488.28 MB   1000000       QD000600041742      
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0/u0 start rebuild disk=5
| Sending rebuild start request to /c0/u0 on 1 disk(s) [5] ... Done.
|
|
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    REBUILDING     20%     -       -       232.886   ON     -      
| u1    RAID-5    OK             -       -       64K     465.772   ON     -      
| u3    RAID-0    OK             -       -       64K     232.886   ON     -      
|
exit 0
$ qv_cli_sim /c0/u0 pause rebuild
| Sending rebuild pause request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    REBUILDING     40%     -       -       232.886   ON     -      
| u1    RAID-5    OK             -       -       64K     465.772   ON     -      
| u3    RAID-0    OK             -       -       64K     232.886   ON     -      
|
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    REBUILDING     40%     -       -       232.886   ON     -      
| u1    RAID-5    OK             -       -       64K     465.772   ON     -      
| u3    RAID-0    OK             -       -       64K     232.886   ON     -      
|
exit 0
$ qv_cli_sim /c0/u0 resume rebuild
| Sending rebuild resume request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    REBUILDING     60%     -       -       232.886   ON     -      
| u1    RAID-5    OK             -       -       64K     465.772   ON     -      
| u3    RAID-0    OK             -       -       64K     232.886   ON     -      
|
exit 0
$ qv_cli_sim maint rebuild c0 u0 pause
| Sending rebuild pause request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim maint rebuild c0 u0 resume
| Sending rebuild resume request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
| u1    RAID-5    OK             -       -       64K     465.772   ON     -      
| u3    RAID-0    OK             -       -       64K     232.886   ON     -      
|
exit 0
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
| u1    RAID-5    OK             -       -       64K     465.772   ON     -      
| u3    RAID-0    OK             -       -       64K     232.886   ON     -      
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Rebuild Unit(controller=0, unit=0, drives=6, ignore ecc=no): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Rebuild Unit(controller=0, unit=0, drives=5, ignore ecc=no): Success]
exit 0
