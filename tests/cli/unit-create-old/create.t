machine: classic.json
# Every type the older family creates, in both syntaxes, read back through the
# controller's tables and the unit detail.
#
# RAID-0 of p0 (156,301,488 sectors) and p1 (160,086,528) with k128 (stripe
# code 8): usable per drive 156,301,488 - 2048 = 156,299,440; two drives
# 312,598,880 sectors, rounded down to a multiple of 2 << 8 = 512:
# 312,598,528 sectors = 160,050,446,336 bytes = 149.059 GB (2^30 bytes).
# Each member record carries half of it, 156,299,264 sectors = 74.5293 GB.
$ qv_cli_sim maint createunit c0 rraid0 p0:1 k128
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u3.
|
exit 0
$ qv_cli_sim /c0/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       RAID-0    OK             -       -       -     128K    149.059   
| u3-0     DISK      OK             -       -       p0    -       74.5293   
| u3-1     DISK      OK             -       -       p1    -       74.5293   
|
exit 0
# RAID-5 takes 64K only (its default); a name is not kept on this family.
# Usable 488,395,120 per drive, two carry data: 976,790,240, down to a
# multiple of 2 << 7 = 256: 976,790,016 sectors = 465.77 GB.
$ qv_cli_sim /c0 add type=raid5 disk=2-4 name=ignored
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u4.
|
exit 0
# RAID-10 pairs p12/p13 and p14/p15: two pairs of 488,395,120 = 976,790,240,
# down to a multiple of 2 << 9 = 1024: 976,789,504 sectors = 465.77 GB.
$ qv_cli_sim /c0 add type=raid10 disk=12-15 stripe=256 noscan
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u5.
|
exit 0
# p6 holds the CBOD unit u0: it gives way, and the mirror takes its number.
# A mirror is the usable capacity of one drive: 488,395,120 sectors.
$ qv_cli_sim /c0 add type=raid1 disk=6:5
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u0.
|
exit 0
$ qv_cli_sim /c0/u5 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u5       RAID-10   OK             -       -       -     256K    465.77    
| u5-0     RAID-1    OK             -       -       -     -       -         
| u5-0-0   DISK      OK             -       -       p12   -       232.885   
| u5-0-1   DISK      OK             -       -       p13   -       232.885   
| u5-1     RAID-1    OK             -       -       -     -       -         
| u5-1-0   DISK      OK             -       -       p14   -       232.885   
| u5-1-1   DISK      OK             -       -       p15   -       232.885   
|
exit 0
$ qv_cli_sim info c0 u0
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    OK             -       -       -     -       232.885   
| u0-0     DISK      OK             -       -       p5    -       232.885   
| u0-1     DISK      OK             -       -       p6    -       232.885   
|
exit 0
# The operating system was told of every new unit but the one made with
# noscan (u5); u2 was there before.
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 02 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 03 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 04 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
# The single-drive types on drives freed again: a spare (never announced)
# and a JBOD without write cache.
$ qv_cli_sim /c0/u3 del quiet
| Deleting unit c0/u3 ...Done.
|
|
exit 0
$ qv_cli_sim /c0 add type=spare disk=0
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u3.
| WARNING: This Spare unit may replace failed drive of same interface type only
|
exit 0
$ qv_cli_sim maint createunit c0 rjbod p1 nocache
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u6.
| Setting write cache=OFF for the new unit ... Done.
|
exit 0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.885   ON     -      
| u1    SPARE     OK             -       -       -       232.886   -      -      
| u2    RAID-1    OK             -       -       -       232.886   ON     -      
| u3    SPARE     OK             -       -       -       74.5304   -      -      
| u4    RAID-5    OK             -       -       64K     465.77    ON     -      
| u5    RAID-10   OK             -       -       256K    465.77    ON     -      
| u6    JBOD      OK             -       -       -       76.3352   OFF    -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u3     74.53 GB    156301488     QD000000041700      
| p1     OK               u6     76.33 GB    160086528     QD000100041707      
| p2     OK               u4     232.88 GB   488397168     QD000200041714      
| p3     OK               u4     232.88 GB   488397168     QD000300041721      
| p4     OK               u4     232.88 GB   488397168     QD000400041728      
| p5     OK               u0     232.88 GB   488397168     QD000500041735      
| p6     OK               u0     232.88 GB   488397168     QD000600041742      
| p7     UNKNOWN          -      -           -             -
| p8     OK               u1     232.88 GB   488397168     QD000800041756      
| p9     OK               u2     232.88 GB   488397168     QD000900041763      
| p10    OK               u2     232.88 GB   488397168     QD001000041770      
| p11    NOT-PRESENT      -      -           -             -
| p12    OK               u5     232.88 GB   488397168     QD001200041784      
| p13    OK               u5     232.88 GB   488397168     QD001300041791      
| p14    OK               u5     232.88 GB   488397168     QD001400041798      
| p15    OK               u5     232.88 GB   488397168     QD001500041805      
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=0 1, type=RAID 0, stripe=128, make os aware=yes, unit created=3): Success]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=2 3 4, type=RAID 5, stripe=64, make os aware=yes, unit created=4): Success]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=12 13 14 15, type=RAID 10, stripe=256, make os aware=no, unit created=5): Success]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=5 6, type=RAID 1, stripe=n/a, make os aware=yes, unit created=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Delete Unit(controller=0, unit=3, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=0, type=SPARE, stripe=n/a, make os aware=yes, unit created=3): Success]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=1, type=JBOD, stripe=n/a, make os aware=yes, unit created=6): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Write Cache(controller=0, unit=6): Success]
exit 0
