# The older rescan imports what it scans in, and nothing else: a drive that
# was attached before stays as it is, whatever it carries. On c0 the dropped
# half of the degraded mirror u0 (p1) and a drive carrying a member of a
# foreign RAID-0 (p2) stay free drives: no second unit of the mirror, no
# hidden unit of the RAID-0. On c1 the inoperable unit u0 keeps no rescan
# from reading or importing. The newly inserted mirrors are imported whole
# and the kernel is told of them; a second rescan finds nothing.
machine: ../../machines/rescan-field-states.json

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u1].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
| u1    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               -      232.88 GB   488397168     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     OK               u1     232.88 GB   488397168     QD000400041728      
| p5     OK               u1     232.88 GB   488397168     QD000500041735      
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u1    RAID-1    OK             -       -       -       232.886   ON     -      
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
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0
