machine: create.json
# The old-style create on the newer families: an "r" word names the type,
# anywhere among the words (the last one counts); the drives are a "p" list.
# The old input style takes the createunit verb itself; maint createunit
# works in both.
env: QV_CLI_INPUT_STYLE=old
$ qv_cli_sim createunit c1 rraid5 p3:4:5 k16
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u1.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u1 to [on] ... Done.
|
exit 0
$ qv_cli_sim createunit c1 p6:7 rraid1
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u2.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u2 to [on] ... Done.
|
exit 0
$ qv_cli_sim createunit c1 rraid5 rraid1 p8:9 nocache
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u3.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u3 to [on] ... Done.
| Setting write cache=OFF for the new unit ... Done.
|
exit 0
$ qv_cli_sim maint createunit c1 rraid50 p16-21 g3 autoverify ignoreecc noscan
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u4.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting IgnoreECC=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u4 to [on] ... Done.
|
exit 0
$ qv_cli_sim createunit c1 rsingledisk p10
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u5.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u5 to [on] ... Done.
|
exit 0
$ qv_cli_sim createunit c1 rspare p11
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u6.
| WARNING: This Spare unit may replace failed drive of same interface type only
|
exit 0
$ qv_cli_sim createunit c1 rjbod p12
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u7.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u7 to [on] ... Done.
|
exit 0
$ qv_cli_sim createunit c0 rraid10 p2-5 k256
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u1.
|
exit 0
$ qv_cli_sim createunit c0 rraid0 p6:7 k64
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u2.
|
exit 0
$ qv_cli_sim info c1
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u1    RAID-5    OK             -       -       16K     931.523   ON     ON     
| u2    RAID-1    OK             -       -       -       465.762   ON     ON     
| u3    RAID-1    OK             -       -       -       465.762   OFF    ON     
| u4    RAID-50   OK             -       -       64K     1863.05   ON     ON     
| u5    SINGLE    OK             -       -       -       465.762   ON     ON     
| u6    SPARE     OK             -       -       -       465.762   -      OFF    
| u7    JBOD      OK             -       -       -       465.762   ON     ON     
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u0     465.76 GB   976773168     QD010200041714      
| p3     OK               u1     465.76 GB   976773168     QD010300041721      
| p4     OK               u1     465.76 GB   976773168     QD010400041728      
| p5     OK               u1     465.76 GB   976773168     QD010500041735      
| p6     OK               u2     465.76 GB   976773168     QD010600041742      
| p7     OK               u2     465.76 GB   976773168     QD010700041749      
| p8     OK               u3     465.76 GB   976773168     QD010800041756      
| p9     OK               u3     465.76 GB   976773168     QD010900041763      
| p10    OK               u5     465.76 GB   976773168     QD011000041770      
| p11    OK               u6     465.76 GB   976773168     QD011100041777      
| p12    OK               u7     465.76 GB   976773168     QD011200041784      
| p13    OK               -      465.76 GB   976773168     QD011300041791      
| p14    OK               u?     465.76 GB   976773168     QD011400041798      
| p15    UNKNOWN          -      465.76 GB   976773168     QD011500041805      
| p16    OK               u4     465.76 GB   976773168     QD011600041812      
| p17    OK               u4     465.76 GB   976773168     QD011700041819      
| p18    OK               u4     465.76 GB   976773168     QD011800041826      
| p19    OK               u4     465.76 GB   976773168     QD011900041833      
| p20    OK               u4     465.76 GB   976773168     QD012000041840      
| p21    OK               u4     465.76 GB   976773168     QD012100041847      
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
# The newly made RAID-50 was not announced to the operating system (noscan):
# host 1 knows its first unit and those made without noscan.
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 02 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 02 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 03 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 05 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 07 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
# Refusals: no type word, an unknown type, a word the old syntax does not
# take, a type's word that is not its own.
$ qv_cli_sim createunit c1 p22:23:24
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim createunit c1 rraid7 p22:23:24
! Error: (CLI:026) Invalid RAID type specified.
!
!
exit 1
$ qv_cli_sim createunit c1 rraid5 p22:23:24 name=x
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim createunit c1 rraid1 p22:23 k64
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim createunit c1 rspare p22 nocache
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim createunit c1 rraid5 help
|   createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]
|         RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } 
|
exit 0
$ qv_cli_sim info c1
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u1    RAID-5    OK             -       -       16K     931.523   ON     ON     
| u2    RAID-1    OK             -       -       -       465.762   ON     ON     
| u3    RAID-1    OK             -       -       -       465.762   OFF    ON     
| u4    RAID-50   OK             -       -       64K     1863.05   ON     ON     
| u5    SINGLE    OK             -       -       -       465.762   ON     ON     
| u6    SPARE     OK             -       -       -       465.762   -      OFF    
| u7    JBOD      OK             -       -       -       465.762   ON     ON     
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u0     465.76 GB   976773168     QD010200041714      
| p3     OK               u1     465.76 GB   976773168     QD010300041721      
| p4     OK               u1     465.76 GB   976773168     QD010400041728      
| p5     OK               u1     465.76 GB   976773168     QD010500041735      
| p6     OK               u2     465.76 GB   976773168     QD010600041742      
| p7     OK               u2     465.76 GB   976773168     QD010700041749      
| p8     OK               u3     465.76 GB   976773168     QD010800041756      
| p9     OK               u3     465.76 GB   976773168     QD010900041763      
| p10    OK               u5     465.76 GB   976773168     QD011000041770      
| p11    OK               u6     465.76 GB   976773168     QD011100041777      
| p12    OK               u7     465.76 GB   976773168     QD011200041784      
| p13    OK               -      465.76 GB   976773168     QD011300041791      
| p14    OK               u?     465.76 GB   976773168     QD011400041798      
| p15    UNKNOWN          -      465.76 GB   976773168     QD011500041805      
| p16    OK               u4     465.76 GB   976773168     QD011600041812      
| p17    OK               u4     465.76 GB   976773168     QD011700041819      
| p18    OK               u4     465.76 GB   976773168     QD011800041826      
| p19    OK               u4     465.76 GB   976773168     QD011900041833      
| p20    OK               u4     465.76 GB   976773168     QD012000041840      
| p21    OK               u4     465.76 GB   976773168     QD012100041847      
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
