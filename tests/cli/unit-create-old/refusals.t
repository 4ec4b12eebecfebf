machine: classic.json
# Refusals of unit creation on the older family, each with its message.
# Before: u0 a CBOD unit on p6 (not listed as a unit), u1 a spare on p8,
# u2 a RAID-1 on p9 and p10; p7 not usable, p11 empty.
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u1    SPARE     OK             -       -       -       232.886   -      -      
| u2    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               -      74.53 GB    156301488     QD000000041700      
| p1     OK               -      76.33 GB    160086528     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     OK               -      232.88 GB   488397168     QD000300041721      
| p4     OK               -      232.88 GB   488397168     QD000400041728      
| p5     OK               -      232.88 GB   488397168     QD000500041735      
| p6     OK               -      232.88 GB   488397168     QD000600041742      
| p7     UNKNOWN          -      -           -             -
| p8     OK               u1     232.88 GB   488397168     QD000800041756      
| p9     OK               u2     232.88 GB   488397168     QD000900041763      
| p10    OK               u2     232.88 GB   488397168     QD001000041770      
| p11    NOT-PRESENT      -      -           -             -
| p12    OK               -      232.88 GB   488397168     QD001200041784      
| p13    OK               -      232.88 GB   488397168     QD001300041791      
| p14    OK               -      232.88 GB   488397168     QD001400041798      
| p15    OK               -      232.88 GB   488397168     QD001500041805      
|
exit 0

# Wrong drive counts: RAID-10 wants an even count of at least four, RAID-1
# exactly two, RAID-5 at least three, the single-drive types one.
$ qv_cli_sim /c0 add type=raid10 disk=2-4
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c0 add type=raid1 disk=2
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim maint createunit c0 rraid5 p2:3
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c0 add type=jbod disk=2:3
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1

# Types this family does not create here: RAID-50, RAID-6, single disk.
$ qv_cli_sim /c0 add type=raid50 disk=2-5:12:13
! Error: (CLI:026) Invalid RAID type specified.
!
!
exit 1
$ qv_cli_sim maint createunit c0 rsingle p2
! Error: (CLI:026) Invalid RAID type specified.
!
!
exit 1
$ qv_cli_sim maint createunit c0 rraid6 p2-5:12
! Error: (CLI:026) Invalid RAID type specified.
!
!
exit 1

# Stripes: RAID-5 takes 64K only, RAID-0 and RAID-10 64K to 1024K; RAID-1
# takes no stripe word at all; the other family's options are not words here.
$ qv_cli_sim /c0 add type=raid5 disk=2-4 stripe=128
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
$ qv_cli_sim /c0 add type=raid0 disk=2:3 stripe=16
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
$ qv_cli_sim maint createunit c0 rraid10 p2-5 k32
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
$ qv_cli_sim maint createunit c0 rraid1 p2:3 k64
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c0 add type=raid5 disk=2-4 vol=100
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1
$ qv_cli_sim /c0 add type=raid0 disk=2:3 autoverify
! Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
!
!
exit 1

# Drives that cannot be used: not good (p7), no drive (p11), a port past the
# status array (20), a number no port has (300, 4294967360).
$ qv_cli_sim /c0 add type=raid5 disk=2:3:7
| The following drive(s) cannot be used [7].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c0 add type=raid1 disk=2:11
| The following drive(s) cannot be used [11].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c0 add type=raid5 disk=2:3:20
! (0x0B:0x000B): Invalid port ID
!
!
exit 1
$ qv_cli_sim /c0 add type=raid5 disk=2:3:300
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim maint createunit c0 rraid5 p2:3:4294967360
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1

# Drives in use: the spare's p8 and the mirror's p9. The CBOD drive p6 comes
# first in the list and is checked, but nothing changes until every drive
# passes: the CBOD unit u0 stays.
$ qv_cli_sim /c0 add type=raid5 disk=6:2:8
| Creating new unit on controller /c0 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1
$ qv_cli_sim maint createunit c0 rraid1 p6:9
| Creating new unit on controller /c0 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u1    SPARE     OK             -       -       -       232.886   -      -      
| u2    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               -      74.53 GB    156301488     QD000000041700      
| p1     OK               -      76.33 GB    160086528     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     OK               -      232.88 GB   488397168     QD000300041721      
| p4     OK               -      232.88 GB   488397168     QD000400041728      
| p5     OK               -      232.88 GB   488397168     QD000500041735      
| p6     OK               -      232.88 GB   488397168     QD000600041742      
| p7     UNKNOWN          -      -           -             -
| p8     OK               u1     232.88 GB   488397168     QD000800041756      
| p9     OK               u2     232.88 GB   488397168     QD000900041763      
| p10    OK               u2     232.88 GB   488397168     QD001000041770      
| p11    NOT-PRESENT      -      -           -             -
| p12    OK               -      232.88 GB   488397168     QD001200041784      
| p13    OK               -      232.88 GB   488397168     QD001300041791      
| p14    OK               -      232.88 GB   488397168     QD001400041798      
| p15    OK               -      232.88 GB   488397168     QD001500041805      
|
exit 0
# u0 is still taken, so the next unit is u3.
$ qv_cli_sim /c0 add type=raid0 disk=2:3
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u3.
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=2 6 8, type=RAID 5, stripe=64, make os aware=yes): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=6 9, type=RAID 1, stripe=n/a, make os aware=yes): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Create Unit(controller=0 drives=2 3, type=RAID 0, stripe=64, make os aware=yes, unit created=3): Success]
exit 0
