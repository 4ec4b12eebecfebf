# A mirror split into two single units (the kernel is told of the new one,
# u7: before, c2's units 0-3, 5 and 6 were attached), a single drive joined by
# a free one into a mirror, and a RAID-0 migrated to RAID-5 with a new stripe
# size without telling the kernel. c2 moves each migration on 25 % a run, its
# own start included; the write cache and auto-verify the split sets on the
# unit that stays are logged with the split and the migrations.
machine: migrate.json

$ qv_cli_sim /c2/u0 migrate type=single nocache
| Sending migration message to /c2/u0 ... Done.
| Split or migrate u0 to [u0, u7].
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SINGLE    OK             -       -       -       465.762   OFF    OFF    
| u1    SINGLE    OK             -       -       -       465.762   ON     OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u4    SPARE     OK             -       -       -       465.762   -      OFF    
| u5    RAID-5    DEGRADED       -       -       64K     931.523   ON     OFF    
| u6    RAID-0    OK             -       -       64K     931.523   ON     OFF    
| u7    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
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
| Host: scsi2 Channel: 00 Id: 05 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 06 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 07 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim /c2/u1 migrate type=raid1 disk=3
| Sending migration message to /c2/u1 ... Done.
|
exit 0
$ qv_cli_sim /c2/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       Migrator  MIGRATING      -       25%     -     -       -         
|
| su1      SINGLE    OK             -       -       p2    -       465.762   
|
| du1      RAID-1    OK             -       -       -     -       465.762   
| du1-0    DISK      OK             -       -       p2    -       465.762   
| du1-1    DISK      OK             -       -       p3    -       465.762   
| du1/v0   Volume    -              -       -       -     -       N/A       
|
exit 0
$ qv_cli_sim /c2/u6 migrate type=raid5 stripe=16 noscan disk=13
| Sending migration message to /c2/u6 ... Done.
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SINGLE    OK             -       -       -       465.762   OFF    OFF    
| u1    Migrator  MIGRATING      -       75%     -       465.762   ON     OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u4    SPARE     OK             -       -       -       465.762   -      OFF    
| u5    RAID-5    DEGRADED       -       -       64K     931.523   ON     OFF    
| u6    Migrator  MIGRATING      -       25%     -       931.523   ON     OFF    
| u7    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SINGLE    OK             -       -       -       465.762   OFF    OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u4    SPARE     OK             -       -       -       465.762   -      OFF    
| u5    RAID-5    DEGRADED       -       -       64K     931.523   ON     OFF    
| u6    Migrator  MIGRATING      -       50%     -       931.523   ON     OFF    
| u7    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SINGLE    OK             -       -       -       465.762   OFF    OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u4    SPARE     OK             -       -       -       465.762   -      OFF    
| u5    RAID-5    DEGRADED       -       -       64K     931.523   ON     OFF    
| u6    Migrator  MIGRATING      -       75%     -       931.523   ON     OFF    
| u7    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c2/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-1    OK             -       -       -     -       465.762   
| u1-0     DISK      OK             -       -       p2    -       465.762   
| u1-1     DISK      OK             -       -       p3    -       465.762   
| u1/v0    Volume    -              -       -       -     -       465.762   
|
exit 0
$ qv_cli_sim /c2/u6 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u6       RAID-5    OK             -       -       -     16K     931.523   
| u6-0     DISK      OK             -       -       p12   -       465.762   
| u6-1     DISK      OK             -       -       p11   -       465.762   
| u6-2     DISK      OK             -       -       p13   -       465.762   
| u6/v0    Volume    -              -       -       -     -       931.523   
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Split Mirror(controller=2, unit=0, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Write Cache(controller=2, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Auto Verify(controller=2, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Start Migrate Unit(controller=2, unit=1, drives=2 3, type=RAID 1, stripe=n/a, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Start Migrate Unit(controller=2, unit=6, drives=12 11 13, type=RAID 5, stripe=16, make os aware=no): Success]
exit 0
