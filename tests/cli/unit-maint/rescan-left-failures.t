# A rescan that fails part-way still names what it passed over before the
# failure, after the error that ended it, in both input styles: on c0 and c1
# the unit read of drive 2 is refused, then the import of drive 3. The drives
# it scanned in go back out, and the next rescan imports their mirror whole.
# A drive the rescan cannot take back out is named with the removal's error,
# exit 1 (c2, family 8): it still carries the mirror, and the next rescan
# imports the mirror from both drives. A unit that a failed rescan cannot
# delete again is named (c3, whose notice of the imported mirror the kernel
# refuses): it stays whole, with its drives.
machine: ../../machines/rescan-left-failures.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0E:0x00C2): Lark controller message not found
!
!
! Error: Cannot read /c0/p2.
! (0x0E:0x00C1): Lark controller message not found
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
exit 1

$ qv_cli_sim /c2 rescan
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c2/p0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: /c2/p1 was scanned in and could not be taken back out.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the units of /c2: a rescan imports them once every port and unit can be read.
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
! Error: /c3/u1 is left on the controller: it could not be deleted again.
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
| Found the following unit(s): [none].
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
