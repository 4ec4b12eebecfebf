# A rescan that fails part-way still names what it passed over before the
# failure, after the error that ended it, in both input styles: on c0 and c1
# the unit read of drive 2 is refused, then the import of drive 3. The drives
# it scanned in go back out, and the next rescan imports their mirror whole.
# A drive the rescan cannot take back out is named with the removal's error
# and the commands that put it right, exit 1 (c2, family 8): it still
# carries the mirror, which came without the drive passed over, and once it
# is taken out the next rescan imports the mirror from both drives. A unit
# that a failed rescan cannot export again is named with the commands that
# put it right (c3, whose notice of the imported mirror the kernel refuses):
# it stays whole, with its drives, and without a device until its remove
# and the next rescan give it one.
machine: ../../machines/rescan-left-failures.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0E:0x00C2): Lark controller message not found
!
!
! Error: Cannot read /c0/p2.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: /c0/p2 and /c0/p3 were scanned in and taken back out: any units they carry are not imported. To put it right: /c0 rescan.
!
exit 1

$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim rescan c1
env: QV_CLI_INPUT_STYLE=old
| Rescanning controller /c1 for units and drives ...Failed.
! (0x0E:0x00C2): Lark controller message not found
!
!
! Error: Cannot read /c1/p2.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: /c1/p2 and /c1/p3 were scanned in and taken back out: any units they carry are not imported. To put it right: /c1 rescan.
!
exit 1

$ qv_cli_sim /c2 rescan
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c2/p0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the unit that /c2/p1 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
! Error: /c2/p1 was scanned in and could not be taken back out: it is attached in no unit, and any unit it carries is not imported. To put it right: /c2/p1 remove, then /c2 rescan.
! (0x03:0x010D): Invalid field in CDB 
!
exit 1

$ qv_cli_sim /c2 show drivestatus
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p1    OK             u?   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             -    465.76 GB SATA  2   -            QV-SATA2 500GB      
|
exit 0

$ qv_cli_sim /c3 rescan
| Rescanning controller /c3 for units and drives ...Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c3/u1 is left on the controller without a device in the operating system: it could not be exported again. To put it right: /c3/u1 remove, then /c3 rescan.
! (0x0E:0x00C1): Lark controller message not found
!
exit 1

$ qv_cli_sim /c3 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
| u1    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD030000041700      
| p1     OK               u0     232.88 GB   488397168     QD030100041707      
| p2     OK               u1     232.88 GB   488397168     QD030200041714      
| p3     OK               u1     232.88 GB   488397168     QD030300041721      
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c2/p1 remove quiet
| Removing port /c2/p1 ... Done.
|
|
exit 0

$ qv_cli_sim /c3/u1 remove quiet
| Removing /c3/u1 ... Done.
|
|
exit 0

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u1].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [/c2/u0].
| Found the following drive(s): [none].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [/c3/u1].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
| u1    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD010000041700      
| p1     OK               u0     232.88 GB   488397168     QD010100041707      
| p2     OK               u1     232.88 GB   488397168     QD010200041714      
| p3     OK               u1     232.88 GB   488397168     QD010300041721      
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c2 show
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
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi2 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi3 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi3 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
