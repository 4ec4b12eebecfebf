machine: create.json
# Every unit type each newer family allows, created with the new-style add
# command and read back. c0 is family 4 (a ready battery unit), c1 family 6
# (no battery unit; new units get auto-verify on, as its verify schedule is
# the basic one), c2 family 8.
$ qv_cli_sim /c0 add type=raid0 disk=2-3 stripe=256
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u1.
|
exit 0
$ qv_cli_sim /c0 add type=raid1 disk=4:5 name=Mirror autoverify
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u2.
| Naming unit /c0/u2 to [Mirror] ... Done.
| Setting AutoVerify=ON for the new unit ... Done.
|
exit 0
# Family 4 reads "ignoreecc" (the unit is redundant) but has no Holdfast
# policy or queuing step.
$ qv_cli_sim /c0 add type=raid5 disk=6-8 stripe=16 ignoreecc holdfast=balance noqpolicy
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u3.
| Setting IgnoreECC=ON for the new unit ... Done.
|
exit 0
$ qv_cli_sim /c0 add type=raid10 disk=9-12 nocache
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u4.
| Setting write cache=OFF for the new unit ... Done.
|
exit 0
# RAID-50 with six drives keeps the default group of three.
$ qv_cli_sim /c0 add type=raid50 disk=16-21
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u5.
|
exit 0
$ qv_cli_sim /c0 add type=single disk=13
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u6.
|
exit 0
$ qv_cli_sim /c0 add type=spare disk=14 name=Hot autoverify
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u7.
| Naming unit /c0/u7 to [Hot] ... Done.
| WARNING: This Spare unit may replace failed drive of same interface type only
|
exit 0
$ qv_cli_sim /c0 add type=jbod disk=15
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u8.
|
exit 0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    RAID-0    OK             -       -       256K    931.523   ON     OFF    
| u2    RAID-1    OK             -       -       -       465.762   ON     ON     
| u3    RAID-5    OK             -       -       16K     931.523   ON     OFF    
| u4    RAID-10   OK             -       -       64K     931.523   OFF    OFF    
| u5    RAID-50   OK             -       -       64K     1863.05   ON     OFF    
| u6    SINGLE    OK             -       -       -       465.762   ON     OFF    
| u7    SPARE     OK             -       -       -       465.762   -      OFF    
| u8    JBOD      OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     OK               u0     465.76 GB   976773168     QD000100041707      
| p2     OK               u1     465.76 GB   976773168     QD000200041714      
| p3     OK               u1     465.76 GB   976773168     QD000300041721      
| p4     OK               u2     465.76 GB   976773168     QD000400041728      
| p5     OK               u2     465.76 GB   976773168     QD000500041735      
| p6     OK               u3     465.76 GB   976773168     QD000600041742      
| p7     OK               u3     465.76 GB   976773168     QD000700041749      
| p8     OK               u3     465.76 GB   976773168     QD000800041756      
| p9     OK               u4     465.76 GB   976773168     QD000900041763      
| p10    OK               u4     465.76 GB   976773168     QD001000041770      
| p11    OK               u4     465.76 GB   976773168     QD001100041777      
| p12    OK               u4     465.76 GB   976773168     QD001200041784      
| p13    OK               u6     465.76 GB   976773168     QD001300041791      
| p14    OK               u7     465.76 GB   976773168     QD001400041798      
| p15    OK               u8     465.76 GB   976773168     QD001500041805      
| p16    OK               u5     465.76 GB   976773168     QD001600041812      
| p17    OK               u5     465.76 GB   976773168     QD001700041819      
| p18    OK               u5     465.76 GB   976773168     QD001800041826      
| p19    OK               u5     465.76 GB   976773168     QD001900041833      
| p20    OK               u5     465.76 GB   976773168     QD002000041840      
| p21    OK               u5     465.76 GB   976773168     QD002100041847      
| p22    OK               -      465.76 GB   976773168     QD002200041854      
| p23    OK               -      465.76 GB   976773168     QD002300041861      
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           Yes       OK        OK       OK       0                   
|
exit 0
$ qv_cli_sim /c0/u5 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u5       RAID-50   OK             -       -       -     -       1863.05   
| u5-0     RAID-5    OK             -       -       -     64K     -         
| u5-0-0   DISK      OK             -       -       p16   -       465.762   
| u5-0-1   DISK      OK             -       -       p17   -       465.762   
| u5-0-2   DISK      OK             -       -       p18   -       465.762   
| u5-1     RAID-5    OK             -       -       -     64K     -         
| u5-1-0   DISK      OK             -       -       p19   -       465.762   
| u5-1-1   DISK      OK             -       -       p20   -       465.762   
| u5-1-2   DISK      OK             -       -       p21   -       465.762   
|
exit 0
$ qv_cli_sim /c0/u2 show name
| /c0/u2 name = Mirror               
|
exit 0
# Family 6.
$ qv_cli_sim /c1 add type=raid6 disk=3-7 name=Archive holdfast=perform
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u1.
| Naming unit /c1/u1 to [Archive] ... Done.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting Holdfast Policy to perform for the new unit ... Done.
| Warning: New unit /c1/u1 holdfast policy is set to Performance which may cause data loss in the event of power failure.
| Setting default Command Queuing Policy for unit /c1/u1 to [on] ... Done.
|
exit 0
# Twelve drives without a group word: three groups of four.
$ qv_cli_sim /c1 add type=raid50 disk=16-27
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u2.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u2 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c1 add type=raid10 disk=8-11 v0=100 fastmend=rebuild
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u3.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting Fastmend policy on /c1/u3 to [rebuild] ... Done.
| Setting default Command Queuing Policy for unit /c1/u3 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c1 add type=raid1 disk=12:13 noqpolicy nocache
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u4.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting Command Queuing Policy for unit /c1/u4 to [off] ... Done.
| Setting write cache=OFF for the new unit ... Done.
|
exit 0
$ qv_cli_sim /c1 add type=single disk=28 fmd=all
| Fastmend is not supported for this array type.
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u5.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u5 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c1 add type=spare disk=29
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u6.
| WARNING: This Spare unit may replace failed drive of same interface type only
|
exit 0
$ qv_cli_sim /c1 add type=jbod disk=30
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u7.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u7 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c1 add type=raid0 disk=31-32 stripe=16 vol=10:20
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u8.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u8 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c1 add type=raid5 disk=33-35 fmd=disable
< n
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u9.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting Fastmend to disable is permanent for /c1/u9
| and CANNOT be changed at a later time.
| Do you want to continue ? Y|N [N]: The command is aborted.
| Setting default Command Queuing Policy for unit /c1/u9 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u1    RAID-6    OK             -       -       64K     1397.29   ON     ON     
| u2    RAID-50   OK             -       -       64K     4191.86   ON     ON     
| u3    RAID-10   OK             -       -       64K     931.523   ON     ON     
| u4    RAID-1    OK             -       -       -       465.762   OFF    ON     
| u5    SINGLE    OK             -       -       -       465.762   ON     ON     
| u6    SPARE     OK             -       -       -       465.762   -      OFF    
| u7    JBOD      OK             -       -       -       465.762   ON     ON     
| u8    RAID-0    OK             -       -       16K     931.523   ON     ON     
| u9    RAID-5    OK             -       -       64K     931.523   ON     ON     
|
exit 0
$ qv_cli_sim /c1/u2 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u2       RAID-50   OK             -       -       -     -       4191.86   
| u2-0     RAID-5    OK             -       -       -     64K     -         
| u2-0-0   DISK      OK             -       -       p16   -       465.762   
| u2-0-1   DISK      OK             -       -       p17   -       465.762   
| u2-0-2   DISK      OK             -       -       p18   -       465.762   
| u2-0-3   DISK      OK             -       -       p19   -       465.762   
| u2-1     RAID-5    OK             -       -       -     64K     -         
| u2-1-0   DISK      OK             -       -       p20   -       465.762   
| u2-1-1   DISK      OK             -       -       p21   -       465.762   
| u2-1-2   DISK      OK             -       -       p22   -       465.762   
| u2-1-3   DISK      OK             -       -       p23   -       465.762   
| u2-2     RAID-5    OK             -       -       -     64K     -         
| u2-2-0   DISK      OK             -       -       p24   -       465.762   
| u2-2-1   DISK      OK             -       -       p25   -       465.762   
| u2-2-2   DISK      OK             -       -       p26   -       465.762   
| u2-2-3   DISK      OK             -       -       p27   -       465.762   
| u2/v0    Volume    -              -       -       -     -       4191.86   
|
exit 0
$ qv_cli_sim /c1/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       RAID-10   OK             -       -       -     64K     931.523   
| u3-0     RAID-1    OK             -       -       -     -       -         
| u3-0-0   DISK      OK             -       -       p8    -       465.762   
| u3-0-1   DISK      OK             -       -       p9    -       465.762   
| u3-1     RAID-1    OK             -       -       -     -       -         
| u3-1-0   DISK      OK             -       -       p10   -       465.762   
| u3-1-1   DISK      OK             -       -       p11   -       465.762   
| u3/v0    Volume    -              -       -       -     -       100       
| u3/v1    Volume    -              -       -       -     -       831.523   
|
exit 0
$ qv_cli_sim /c1/u8 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u8       RAID-0    OK             -       -       -     16K     931.523   
| u8-0     DISK      OK             -       -       p31   -       465.762   
| u8-1     DISK      OK             -       -       p32   -       465.762   
| u8/v0    Volume    -              -       -       -     -       10        
| u8/v1    Volume    -              -       -       -     -       20        
| u8/v2    Volume    -              -       -       -     -       901.523   
|
exit 0
$ qv_cli_sim /c1/u1 show all
| /c1/u1 status = OK
| /c1/u1 is not rebuilding, its current state is OK
| /c1/u1 is not verifying, its current state is OK
| /c1/u1 is initialized.
| /c1/u1 Cache State = on        
| /c1/u1 volume(s) = 1
| /c1/u1 name = Archive              
| /c1/u1 serial number = QU010100093111       
| /c1/u1 Ignore ECC policy = off       
| /c1/u1 Auto Verify Policy = on        
| /c1/u1 Holdfast Policy = performance 
| /c1/u1 Command Queuing Policy = on        
| /c1/u1 Fastmend setting = all
| /c1/u1 Parity Number = 2         
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-6    OK             -       -       -     64K     1397.29   
| u1-0     DISK      OK             -       -       p3    -       465.762   
| u1-1     DISK      OK             -       -       p4    -       465.762   
| u1-2     DISK      OK             -       -       p5    -       465.762   
| u1-3     DISK      OK             -       -       p6    -       465.762   
| u1-4     DISK      OK             -       -       p7    -       465.762   
| u1/v0    Volume    -              -       -       -     -       1397.29   
|
exit 0
# Family 8.
$ qv_cli_sim /c2 add type=raid50 disk=0-5 stripe=16
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u0.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c2/u0 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2 add type=raid6 disk=6-10
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u1.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c2/u1 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2 add type=raid5 disk=11-13 name=Fast
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u2.
| Naming unit /c2/u2 to [Fast] ... Done.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c2/u2 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2 add type=raid10 disk=14-17 holdfast=protect
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u3.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting Holdfast Policy to protect for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c2/u3 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2 add type=raid1 disk=18:19
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u4.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c2/u4 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2 add type=raid0 disk=20-21 stripe=256
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u5.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c2/u5 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2 add type=single disk=22
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u6.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c2/u6 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2 add type=spare disk=23
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u7.
| WARNING: This Spare unit may replace failed drive of same interface type only
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-50   OK             -       -       16K     1863.05   ON     ON     
| u1    RAID-6    OK             -       -       64K     1397.29   ON     ON     
| u2    RAID-5    OK             -       -       64K     931.523   ON     ON     
| u3    RAID-10   OK             -       -       64K     931.523   ON     ON     
| u4    RAID-1    OK             -       -       -       465.762   ON     ON     
| u5    RAID-0    OK             -       -       256K    931.523   ON     ON     
| u6    SINGLE    OK             -       -       -       465.762   ON     ON     
| u7    SPARE     OK             -       -       -       465.762   -      OFF    
|
exit 0
$ qv_cli_sim /c2/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       RAID-10   OK             -       -       -     64K     931.523   
| u3-0     RAID-1    OK             -       -       -     -       -         
| u3-0-0   DISK      OK             -       -       p14   -       465.762   
| u3-0-1   DISK      OK             -       -       p15   -       465.762   
| u3-1     RAID-1    OK             -       -       -     -       -         
| u3-1-0   DISK      OK             -       -       p16   -       465.762   
| u3-1-1   DISK      OK             -       -       p17   -       465.762   
| u3/v0    Volume    -              -       -       -     -       931.523   
|
exit 0
# The operating system was told of every new unit but the spares.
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
| Host: scsi0 Channel: 00 Id: 03 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 04 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 05 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 06 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 08 Lun: 00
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
| Host: scsi1 Channel: 00 Id: 03 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 04 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 05 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 07 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 08 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 08 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 08 Lun: 02
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 09 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 02 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 03 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 04 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 05 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 06 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
