# Removal, export and deletion of units in both styles; what the kernel sees
# of them before and after.
machine: maint.json

$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 03 Lun: 00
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
exit 0
$ qv_cli_sim /c1/u3 remove
| Removing /c1/u3 will take the unit offline.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0
$ qv_cli_sim /c1/u3 remove
< y
| Removing /c1/u3 will take the unit offline.
| Do you want to continue ? Y|N [N]: Removing /c1/u3 ... Done.
|
|
exit 0
$ qv_cli_sim /c1/u2 del
< n
| Deleting /c1/u2 will cause the data on the unit to be permanently lost.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0
$ qv_cli_sim /c1/u2 del
< yes
| Deleting /c1/u2 will cause the data on the unit to be permanently lost.
| Do you want to continue ? Y|N [N]: Deleting unit c1/u2 ...Done.
|
|
exit 0
$ qv_cli_sim /c1 remove u0 noscan
| Removing /c1/u0 ... Done.
|
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 03 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u1    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
| u4    RAID-0    OK             -       -       64K     465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     NOT-PRESENT      -      -           -             -
| p2     NOT-PRESENT      -      -           -             -
| p3     OK               u1     465.76 GB   976773168     QD010300041721      
| p4     OK               -      465.76 GB   976773168     QD010400041728      
| p5     OK               -      465.76 GB   976773168     QD010500041735      
| p6     OK               -      465.76 GB   976773168     QD010600041742      
| p7     NOT-PRESENT      -      -           -             -
| p8     OK               u4     465.76 GB   976773168     QD010800041756      
| p9     NOT-PRESENT      -      -           -             -
| p10    NOT-PRESENT      -      -           -             -
| p11    NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0/u0 export q
| Removing /c0/u0 ... Done.
|
|
exit 0
$ qv_cli_sim maint remove c0 u1
| Removing /c0/u1 ... Done.
|
|
exit 0
$ qv_cli_sim maint deleteunit c0 u3
| Deleting unit c0/u3 ...Done.
|
|
exit 0
$ qv_cli_sim maint deleteunit c0 u2 noscan
| Deleting unit c0/u2 ...Done.
|
|
exit 0
# A free drive's port is removed without a question.
$ qv_cli_sim /c0 remove p6
| Removing port /c0/p6 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     OK               -      232.88 GB   488397168     QD000100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     OK               -      238.41 GB   500000000     QD000500041735      
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Remove Unit(controller=1, unit=3, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Delete Unit(controller=1, unit=2, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Unit(controller=1, unit=0, make os aware=no): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Unit(controller=0, unit=0, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Unit(controller=0, unit=1, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Delete Unit(controller=0, unit=3, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [Delete Unit(controller=0, unit=2, make os aware=no): Success]
| Mon Dec 14 01:39:18 2026 CLI [Remove Drive(controller=0, drive=6): Success]
exit 0
