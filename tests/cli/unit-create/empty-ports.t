machine: empty-ports.json
# An empty port named for a new unit or for a rebuild is a drive that cannot
# be used, on every newer family, and nothing is sent. Family 4 learns it
# from the drive status alone; 6 and 8 also read the drive's flags, which a
# port without a drive does not have.
$ qv_cli_sim /c0 add type=raid1 disk=2:5
| The following drive(s) cannot be used [5].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=2:5
| The following drive(s) cannot be used [5].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c2 add type=raid1 disk=2:5
| The following drive(s) cannot be used [5].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
# The old-style create.
$ qv_cli_sim createunit c1 rraid1 p2:5
env: QV_CLI_INPUT_STYLE=old
| The following drive(s) cannot be used [5].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim createunit c2 rraid1 p2:5
env: QV_CLI_INPUT_STYLE=old
| The following drive(s) cannot be used [5].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
# A rebuild onto an empty port; two empty ports are both listed.
$ qv_cli_sim /c0/u0 start rebuild disk=1
| The following drive(s) cannot be used [1].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c1/u0 start rebuild disk=1
| The following drive(s) cannot be used [1].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c2/u0 start rebuild disk=1
| The following drive(s) cannot be used [1].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c2 add type=raid5 disk=1-5
| The following drive(s) cannot be used [1, 5].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
# Nothing changed: no new unit, each RAID-1 still degraded.
$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      465.76 GB   976773168     QD010200041714      
| p3     OK               -      465.76 GB   976773168     QD010300041721      
| p4     OK               -      465.76 GB   976773168     QD010400041728      
| p5     NOT-PRESENT      -      -           -             -
| p6     OK               -      465.76 GB   976773168     QD010600041742      
| p7     OK               -      465.76 GB   976773168     QD010700041749      
|
exit 0
$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p2    OK             -    465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    OK             -    465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    OK             -    465.76 GB SATA  4   -            QV-SATA2 500GB      
| p6    OK             -    465.76 GB SATA  6   -            QV-SATA2 500GB      
| p7    OK             -    465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0
