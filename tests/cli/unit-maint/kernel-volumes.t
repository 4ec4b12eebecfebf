# Two-volume units and the kernel's devices: a create, delete or export
# that fails leaves the kernel exactly the devices of the units that exist.
# u0 has both LUNs in the kernel, u1 only LUN 0, u2 none.
machine: kernel-volumes.json

$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 00 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
# The driver fails the read of the new unit's volume count: the kernel is
# told of no LUN and the unit is deleted again.
$ qv_cli_sim /c0 add type=raid1 disk=6:7 v0=100
| Creating new unit on controller /c0 ...  Failed.
! (0x06:0x1001): Not locked
!
!
exit 1
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 00 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
# The kernel takes LUN 0 of the new unit but not LUN 1: it lets go of LUN 0
# again as the unit is deleted.
$ qv_cli_sim /c0 add type=raid1 disk=6:7 v0=100
| Creating new unit on controller /c0 ...  Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
exit 1
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 00 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
# The driver fails the read of u0's volume count: neither command touches
# the kernel or the unit.
$ qv_cli_sim /c0/u0 del q
| Deleting unit c0/u0 ...Failed.
! (0x06:0x1001): Not locked
!
!
exit 1
$ qv_cli_sim /c0/u0 remove q
| Removing /c0/u0 ... Failed.
! (0x06:0x1001): Not locked
!
!
exit 1
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 00 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
# The controller refuses the request: the kernel gets back what it let go
# of and nothing it did not have.
$ qv_cli_sim /c0/u0 del q
| Deleting unit c0/u0 ...Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c0/u0 remove q
| Removing /c0/u0 ... Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 00 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim /c0/u1 del q
| Deleting unit c0/u1 ...Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c0/u1 remove q
| Removing /c0/u1 ... Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 00 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim /c0/u2 del q
| Deleting unit c0/u2 ...Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c0/u2 remove q
| Removing /c0/u2 ... Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 00 Lun: 01
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi0 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
# Every unit is still there, and the creates left no unit behind.
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u2    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     OK               u0     465.76 GB   976773168     QD000100041707      
| p2     OK               u1     465.76 GB   976773168     QD000200041714      
| p3     OK               u1     465.76 GB   976773168     QD000300041721      
| p4     OK               u2     465.76 GB   976773168     QD000400041728      
| p5     OK               u2     465.76 GB   976773168     QD000500041735      
| p6     OK               -      465.76 GB   976773168     QD000600041742      
| p7     OK               -      465.76 GB   976773168     QD000700041749      
|
exit 0
