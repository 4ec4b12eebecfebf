# Rescans: c1 deletes the unit it flags as not in use (u4) and frees its
# drive, takes the newly inserted drives and imports the mirror they carry;
# c0 finds its newly inserted drive. The kernel hears of the imported unit.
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
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u5].
| Found the following drive(s): [/c1/p8].
|
exit 0
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u1    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
| u2    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u3    JBOD      OK             -       -       -       465.762   ON     OFF    
| u5    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u0     465.76 GB   976773168     QD010200041714      
| p3     OK               u1     465.76 GB   976773168     QD010300041721      
| p4     OK               u2     465.76 GB   976773168     QD010400041728      
| p5     OK               u2     465.76 GB   976773168     QD010500041735      
| p6     OK               u2     465.76 GB   976773168     QD010600041742      
| p7     OK               u3     465.76 GB   976773168     QD010700041749      
| p8     OK               -      465.76 GB   976773168     QD010800041756      
| p9     OK               u5     465.76 GB   976773168     QD010900041763      
| p10    OK               u5     465.76 GB   976773168     QD011000041770      
| p11    NOT-PRESENT      -      -           -             -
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
| Host: scsi1 Channel: 00 Id: 02 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 03 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 05 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c0/p7].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim maint rescan c0 noscan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
|
exit 0
$ qv_cli_sim /c0 rescan noscan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0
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
| p7     OK               -      232.88 GB   488397168     QD000700041749      
|
exit 0
$ qv_cli_sim rescan now
! Error: (CLI:089) Invalid rescan command.
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=1, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [    Rescan found unit 5 (RAID 1)]
| Mon Dec 14 01:39:18 2026 CLI [    Rescan found drive on port8]
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=0, make os aware=yes): Success]
| Mon Dec 14 01:39:18 2026 CLI [    Rescan found drive on port7]
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=1, make os aware=yes): Success (nothing found)]
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=0, make os aware=no): Success (nothing found)]
| Mon Dec 14 01:39:18 2026 CLI [Rescan Controller(controller=0, make os aware=no): Success (nothing found)]
exit 0
