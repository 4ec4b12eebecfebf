# A rescan imports no unit that may lack a drive it passed over. On every
# family, each mirror is exported, then rescanned while one read or scan of
# one of its ports fails once. The rescan names the port; the mirror comes
# without that drive, so it is exported again and named, and the drive the
# rescan scanned in goes back out of its port, so none is listed as free
# while it carries the mirror, and the kernel is told of nothing. The next
# rescan, without the fault, imports each mirror whole from both drives.
machine: ../../machines/rescan-no-split.json

$ qv_cli_sim /c0/u0 remove quiet
| Removing /c0/u0 ... Done.
|
|
exit 0

$ qv_cli_sim /c1/u0 remove quiet
| Removing /c1/u0 ... Done.
|
|
exit 0

$ qv_cli_sim /c2/u0 remove quiet
| Removing /c2/u0 ... Done.
|
|
exit 0

$ qv_cli_sim /c3/u0 remove quiet
| Removing /c3/u0 ... Done.
|
|
exit 0

$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
exit 0

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c0/p0.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot import the unit that /c0/p1 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
! Error: Cannot read /c1/p0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the unit that /c1/p1 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
! Error: Cannot scan /c2/p1.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the unit that /c2/p0 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
! Error: Cannot read /c3/p1.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the unit that /c3/p0 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
exit 0

$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c1 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      465.76 GB   976773168     QD010200041714      
| p3     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c2 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      465.76 GB   976773168     QD020200041714      
| p3     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c3 show drivestatus
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p2    OK             -    465.76 GB SATA  2   -            QV-SATA2 500GB      
|
exit 0

$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
exit 0

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u0].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u0].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [/c2/u0].
| Found the following drive(s): [none].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [/c3/u0].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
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
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               -      465.76 GB   976773168     QD010200041714      
| p3     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD020000041700      
| p1     OK               u0     465.76 GB   976773168     QD020100041707      
| p2     OK               -      465.76 GB   976773168     QD020200041714      
| p3     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c3 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             -    465.76 GB SATA  2   -            QV-SATA2 500GB      
|
exit 0

$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi3 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
