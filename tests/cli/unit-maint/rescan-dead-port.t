# A port that keeps failing never keeps the other ports' units out. Port 5's
# scan is refused every time, on an older (c0) and a newer (c1) controller.
# Each rescan names the port and imports the mirror of p2 and p3, which comes
# whole, and tells the kernel of it. The mirror of p4 and p5 comes without
# p5: it is not imported but named, and p4 goes back out of its port, so
# that no drive is listed free while it carries the mirror, and no half of
# it is ever made a unit of its own; every later rescan does the same while
# p5 cannot be scanned.
machine: rescan-dead-port.json

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u1].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c0/p5.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot import the unit that /c0/p4 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
! Error: Cannot scan /c1/p5.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the unit that /c1/p4 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
exit 0

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c0/p5.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot import the unit that /c0/p4 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
! Error: Cannot scan /c1/p5.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the unit that /c1/p4 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
exit 0

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
| u1    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               u1     232.88 GB   488397168     QD000200041714      
| p3     OK               u1     232.88 GB   488397168     QD000300041721      
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u1     465.76 GB   976773168     QD010200041714      
| p3     OK               u1     465.76 GB   976773168     QD010300041721      
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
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
