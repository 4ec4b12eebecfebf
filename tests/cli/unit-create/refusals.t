machine: create.json
# Refused creations on the newer families: each ends with its message and
# exit status 1, and nothing on the controller changes (the listing before
# and after is the same).
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u0     465.76 GB   976773168     QD010200041714      
| p3     OK               -      465.76 GB   976773168     QD010300041721      
| p4     OK               -      465.76 GB   976773168     QD010400041728      
| p5     OK               -      465.76 GB   976773168     QD010500041735      
| p6     OK               -      465.76 GB   976773168     QD010600041742      
| p7     OK               -      465.76 GB   976773168     QD010700041749      
| p8     OK               -      465.76 GB   976773168     QD010800041756      
| p9     OK               -      465.76 GB   976773168     QD010900041763      
| p10    OK               -      465.76 GB   976773168     QD011000041770      
| p11    OK               -      465.76 GB   976773168     QD011100041777      
| p12    OK               -      465.76 GB   976773168     QD011200041784      
| p13    OK               -      465.76 GB   976773168     QD011300041791      
| p14    OK               u?     465.76 GB   976773168     QD011400041798      
| p15    UNKNOWN          -      465.76 GB   976773168     QD011500041805      
| p16    OK               -      465.76 GB   976773168     QD011600041812      
| p17    OK               -      465.76 GB   976773168     QD011700041819      
| p18    OK               -      465.76 GB   976773168     QD011800041826      
| p19    OK               -      465.76 GB   976773168     QD011900041833      
| p20    OK               -      465.76 GB   976773168     QD012000041840      
| p21    OK               -      465.76 GB   976773168     QD012100041847      
| p22    OK               -      465.76 GB   976773168     QD012200041854      
| p23    OK               -      465.76 GB   976773168     QD012300041861      
| p24    OK               -      465.76 GB   976773168     QD012400041868      
| p25    OK               -      465.76 GB   976773168     QD012500041875      
| p26    OK               -      465.76 GB   976773168     QD012600041882      
| p27    OK               -      465.76 GB   976773168     QD012700041889      
| p28    OK               -      465.76 GB   976773168     QD012800041896      
| p29    OK               -      465.76 GB   976773168     QD012900041903      
| p30    OK               -      465.76 GB   976773168     QD013000041910      
| p31    OK               -      465.76 GB   976773168     QD013100041917      
| p32    OK               -      465.76 GB   976773168     QD013200041924      
| p33    OK               -      465.76 GB   976773168     QD013300041931      
| p34    OK               -      465.76 GB   976773168     QD013400041938      
| p35    OK               -      465.76 GB   976773168     QD013500041945      
|
exit 0
# Drive counts.
$ qv_cli_sim /c1 add type=raid1 disk=3
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=3-5
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3:4
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid10 disk=3-7
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid6 disk=3-6
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=single disk=3:4
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid50 disk=3-13
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
# Groups: one that does not divide the drives, one too small for two
# groups, and words that are no group.
$ qv_cli_sim /c1 add type=raid50 disk=16-27 group=5
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid50 disk=16-23 group=3
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid50 disk=16-27 group=0
! Error: (CLI:030) Invalid RAID-50 disk group.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid50 disk=16-27 group=2
! Error: (CLI:030) Invalid RAID-50 disk group.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid50 disk=16-27 group=03
! Error: (CLI:030) Invalid RAID-50 disk group.
!
!
exit 1
# A drive in use, and drive 15 (present, but its status says it cannot be
# used), are refused by the controller after the announcement. Drive 14
# (an absent unit's configuration) is named before anything is sent; port
# 40 has no drive to ask, and the controller says so.
$ qv_cli_sim /c1 add type=raid1 disk=2:3
| Creating new unit on controller /c1 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=15:16
| Creating new unit on controller /c1 ...  Failed.
! (0x0B:0x0020): Drive error
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=13-15
| The following drive(s) cannot be used [14].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
# A port beyond the controller's ports holds no drive either.
$ qv_cli_sim /c1 add type=raid0 disk=40:14
| The following drive(s) cannot be used [14, 40].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
# Type not allowed on the family, or no type at all.
$ qv_cli_sim /c0 add type=raid6 disk=2-6
! Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid7 disk=3-5
! Error: (CLI:026) Invalid RAID type specified.
!
!
exit 1
$ qv_cli_sim /c2 add type=jbod disk=0
| Creating new unit on controller /c2 ...  Failed.
! (0x0B:0x0002): Feature not supported
!
!
exit 1
$ qv_cli_sim /c2 add type=jbod disk=20
! Error: (CLI:139) JBOD unit creation with SAS drive is not supported.
!
!
exit 1
$ qv_cli_sim /c1 add disk=3-5
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1
# Stripes.
$ qv_cli_sim /c1 add type=raid5 disk=3-5 stripe=128
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid6 disk=3-7 stripe=16
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 stripe=48
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=3:4 stripe=64
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 stripe=4294967360
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
# Words a type does not take.
$ qv_cli_sim /c1 add type=spare disk=3 stripe=64
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1
$ qv_cli_sim /c1 add type=jbod disk=3 v0=10
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1
$ qv_cli_sim /c0 add type=raid5 disk=2-4 fastmend=all
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 nosuchword
! Error: (CLI:057) Invalid argument to the add command.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 fmd=none
! Error: (CLI:011) Invalid command.
!
!
exit 1
# Names, volumes.
$ qv_cli_sim /c1 add type=raid5 disk=3-5 name=ABCDEFGHIJKLMNOPQRSTU
! Error: (CLI:101) Specified unit name is too long.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 v0=0
! Error: (CLI:143) Invalid input- LUN size must be between 1TB and 32TB.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 v0=32769
! Error: (CLI:143) Invalid input- LUN size must be between 1TB and 32TB.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 v0=4294967297
! Error: (CLI:143) Invalid input- LUN size must be between 1TB and 32TB.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 vol=5::6
! Error: (CLI:143) Invalid input- LUN size must be between 1TB and 32TB.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 vol=
! Error: (CLI:011) Invalid command.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 v0=5g
! Error: (CLI:002) Syntax Error.
!
!
exit 1
# Drive lists: numbers beyond a handle's 0..127, repeats, order.
$ qv_cli_sim /c1 add type=raid1 disk=3:131
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=3:4294967299
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=0-4294967295
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=3:3
! Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=3 disk=3:4
! Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=4-3
| Disks specified in a range must be in ascending order.
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=3-:4
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
# Family 8: more drives than a unit may have, and SATA with SAS.
$ qv_cli_sim /c2 add type=raid0 disk=0-16
! Error: (CLI:138) Number of specified drives exceeds the limit for a unit.
!
!
exit 1
$ qv_cli_sim /c2 add type=raid5 disk=18-20
! Error: (CLI:137) A configuration of mixed SATA and SAS drives is not supported
! by the current controller.
!
!
exit 1
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u0     465.76 GB   976773168     QD010200041714      
| p3     OK               -      465.76 GB   976773168     QD010300041721      
| p4     OK               -      465.76 GB   976773168     QD010400041728      
| p5     OK               -      465.76 GB   976773168     QD010500041735      
| p6     OK               -      465.76 GB   976773168     QD010600041742      
| p7     OK               -      465.76 GB   976773168     QD010700041749      
| p8     OK               -      465.76 GB   976773168     QD010800041756      
| p9     OK               -      465.76 GB   976773168     QD010900041763      
| p10    OK               -      465.76 GB   976773168     QD011000041770      
| p11    OK               -      465.76 GB   976773168     QD011100041777      
| p12    OK               -      465.76 GB   976773168     QD011200041784      
| p13    OK               -      465.76 GB   976773168     QD011300041791      
| p14    OK               u?     465.76 GB   976773168     QD011400041798      
| p15    UNKNOWN          -      465.76 GB   976773168     QD011500041805      
| p16    OK               -      465.76 GB   976773168     QD011600041812      
| p17    OK               -      465.76 GB   976773168     QD011700041819      
| p18    OK               -      465.76 GB   976773168     QD011800041826      
| p19    OK               -      465.76 GB   976773168     QD011900041833      
| p20    OK               -      465.76 GB   976773168     QD012000041840      
| p21    OK               -      465.76 GB   976773168     QD012100041847      
| p22    OK               -      465.76 GB   976773168     QD012200041854      
| p23    OK               -      465.76 GB   976773168     QD012300041861      
| p24    OK               -      465.76 GB   976773168     QD012400041868      
| p25    OK               -      465.76 GB   976773168     QD012500041875      
| p26    OK               -      465.76 GB   976773168     QD012600041882      
| p27    OK               -      465.76 GB   976773168     QD012700041889      
| p28    OK               -      465.76 GB   976773168     QD012800041896      
| p29    OK               -      465.76 GB   976773168     QD012900041903      
| p30    OK               -      465.76 GB   976773168     QD013000041910      
| p31    OK               -      465.76 GB   976773168     QD013100041917      
| p32    OK               -      465.76 GB   976773168     QD013200041924      
| p33    OK               -      465.76 GB   976773168     QD013300041931      
| p34    OK               -      465.76 GB   976773168     QD013400041938      
| p35    OK               -      465.76 GB   976773168     QD013500041945      
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
exit 0
