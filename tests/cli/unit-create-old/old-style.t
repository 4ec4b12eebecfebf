machine: classic.json
# The old-style createunit on the older family: "r" + the RAID word anywhere
# among the words (the last one counts), the drives as a "p" list; help
# creates nothing.
$ qv_cli_sim maint createunit c0 help
|   createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]
|         RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 
|
exit 0
$ qv_cli_sim maint createunit c0 rraid5 p2:3 ?
|   createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]
|         RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 
|
exit 0
# No "r" word, or one that names nothing.
$ qv_cli_sim maint createunit c0 p2:3:4 k64
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim maint createunit c0 r p2:3:4
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim maint createunit c0 rr p2:3
! Error: (CLI:026) Invalid RAID type specified.
!
!
exit 1
# RAID-5 of p0 to p3: the smallest drive (p0, 156,301,488 sectors) less 2048
# is 156,299,440 per drive; three carry data: 468,898,320, down to a multiple
# of 3 << 7 = 384: 468,898,176 sectors = 240,075,866,112 bytes = 223.588 GB.
# Each member record carries a third: 156,299,392 sectors = 74.5294 GB.
$ qv_cli_sim maint createunit c0 rraid5 p0:1-3
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u3.
|
exit 0
$ qv_cli_sim info c0 u3
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       RAID-5    OK             -       -       -     64K     223.588   
| u3-0     DISK      OK             -       -       p0    -       74.5294   
| u3-1     DISK      OK             -       -       p1    -       74.5294   
| u3-2     DISK      OK             -       -       p2    -       74.5294   
| u3-3     DISK      OK             -       -       p3    -       74.5294   
|
exit 0
# The old input style takes the verb itself; the later r-word wins. Both
# units: two data drives of 488,395,120 = 976,790,240, down to a multiple of
# 2 << 11 = 4096: 976,789,504 sectors = 465.7695 GB, shown as 465.77.
$ qv_cli_sim createunit c0 rraid5 p12-15 rraid10 k1024
env: QV_CLI_INPUT_STYLE=old
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u4.
|
exit 0
$ qv_cli_sim createunit c0 rraid10 p4:5 k1024 rraid0 noscan
env: QV_CLI_INPUT_STYLE=old
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u5.
|
exit 0
$ qv_cli_sim info c0
env: QV_CLI_INPUT_STYLE=old
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u1    SPARE     OK             -       -       -       232.886   -      -      
| u2    RAID-1    OK             -       -       -       232.886   ON     -      
| u3    RAID-5    OK             -       -       64K     223.588   ON     -      
| u4    RAID-10   OK             -       -       1024K   465.77    ON     -      
| u5    RAID-0    OK             -       -       1024K   465.77    ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u3     74.53 GB    156301488     QD000000041700      
| p1     OK               u3     76.33 GB    160086528     QD000100041707      
| p2     OK               u3     232.88 GB   488397168     QD000200041714      
| p3     OK               u3     232.88 GB   488397168     QD000300041721      
| p4     OK               u5     232.88 GB   488397168     QD000400041728      
| p5     OK               u5     232.88 GB   488397168     QD000500041735      
| p6     OK               -      232.88 GB   488397168     QD000600041742      
| p7     UNKNOWN          -      -           -             -
| p8     OK               u1     232.88 GB   488397168     QD000800041756      
| p9     OK               u2     232.88 GB   488397168     QD000900041763      
| p10    OK               u2     232.88 GB   488397168     QD001000041770      
| p11    NOT-PRESENT      -      -           -             -
| p12    OK               u4     232.88 GB   488397168     QD001200041784      
| p13    OK               u4     232.88 GB   488397168     QD001300041791      
| p14    OK               u4     232.88 GB   488397168     QD001400041798      
| p15    OK               u4     232.88 GB   488397168     QD001500041805      
|
exit 0
