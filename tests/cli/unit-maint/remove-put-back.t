# A remove whose drives cannot all be taken out after the export brings the
# unit back as it was, imported again under its number and known to the
# kernel again, and fails with the drive removal's own error: no drive is
# left that looks free while it carries the unit, so a create on it is
# refused. On every family: c0 older (family 3), c1 family 4, c2 family 6,
# c3 family 8. The removal of p3 in u1's remove fails with an I/O error
# (after p2 went out, which comes back); u0's removal is refused by the
# controller (on c1 and c3 after p0 went out), its remove given in each of
# the forms: the unit's, the controller's, the old-style remove and export.
machine: remove-put-back.json

$ qv_cli_sim /c0/u1 remove quiet
| Removing /c0/u1 ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1
$ qv_cli_sim /c1/u1 remove quiet
| Removing /c1/u1 ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1
$ qv_cli_sim /c2/u1 remove quiet
| Removing /c2/u1 ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1
$ qv_cli_sim /c3/u1 remove quiet
| Removing /c3/u1 ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/u0 remove quiet
| Removing /c0/u0 ... Failed.
! (0x0E:0x42C4): Drive detected but was busy
!
!
exit 1
$ qv_cli_sim /c1 remove u0
| Removing /c1/u0 ... Failed.
! (0x03:0x010E): Invalid operation for specified port 
!
!
exit 1
$ qv_cli_sim remove c2 u0
env: QV_CLI_INPUT_STYLE=old
| Removing /c2/u0 ... Failed.
! (0x03:0x010E): Invalid operation for specified port 
!
!
exit 1
$ qv_cli_sim export c3 u0
env: QV_CLI_INPUT_STYLE=old
| Removing /c3/u0 ... Failed.
! (0x03:0x010E): Invalid operation for specified port 
!
!
exit 1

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
| p4     OK               -      232.88 GB   488397168     QD000400041728      
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0 add type=raid1 disk=0:4
| Creating new unit on controller /c0 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1
$ qv_cli_sim /c0 add type=raid1 disk=2:4
| Creating new unit on controller /c0 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1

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
| p4     OK               -      465.76 GB   976773168     QD010400041728      
|
exit 0
$ qv_cli_sim /c1 add type=raid1 disk=0:4
| Creating new unit on controller /c1 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1
$ qv_cli_sim /c1 add type=raid1 disk=2:4
| Creating new unit on controller /c1 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1

$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD020000041700      
| p1     OK               u0     465.76 GB   976773168     QD020100041707      
| p2     OK               u1     465.76 GB   976773168     QD020200041714      
| p3     OK               u1     465.76 GB   976773168     QD020300041721      
| p4     OK               -      465.76 GB   976773168     QD020400041728      
|
exit 0
$ qv_cli_sim /c2 add type=raid1 disk=0:4
| Creating new unit on controller /c2 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1
$ qv_cli_sim /c2 add type=raid1 disk=2:4
| Creating new unit on controller /c2 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1

$ qv_cli_sim /c3 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u1   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    OK             u1   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    OK             -    465.76 GB SATA  4   -            QV-SATA2 500GB      
|
exit 0
$ qv_cli_sim /c3 add type=raid1 disk=0:4
| Creating new unit on controller /c3 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1
$ qv_cli_sim /c3 add type=raid1 disk=2:4
| Creating new unit on controller /c3 ...  Failed.
! (0x0B:0x001F): One or more of the specified drives belong to another unit
!
!
exit 1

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
| Host: scsi2 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi3 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi3 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
