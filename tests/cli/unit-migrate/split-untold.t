# A split cannot be taken back, so its new unit reaches the kernel or the
# command's record says it did not. c0: the unit list, read again after a
# failed read, finds u2 and the kernel is told. c1: the list cannot be read
# twice, so the new unit is not known: the listing that finds it is named,
# and the way back it gives for u2 brings it to the kernel at last. c2: the
# new unit's volume count cannot be read, so the kernel is not told of u2,
# and the record names the commands that tell it.
machine: split-untold.json

$ qv_cli_sim /c0/u1 migrate type=single
| Sending migration message to /c0/u1 ... Done.
| Split or migrate u1 to [u1, u2].
|
exit 0
$ qv_cli_sim /c1/u1 migrate type=single
| Sending migration message to /c1/u1 ... Done.
! (0x09:0x0005): Input/output error
!
!
! Error: /c1/u1 was split, but the unit list could not be read: the operating system was not told of the unit split off. To put it right: /c1 show; if it lists a unit other than /c1/u0 and /c1/u1, /c1/uN remove for that unit, then /c1 rescan.
! (0x09:0x0005): Input/output error
!
exit 1
$ qv_cli_sim /c2/u1 migrate type=single
| Sending migration message to /c2/u1 ... Done.
| Split or migrate u1 to [u1, u2].
! (0x09:0x0005): Input/output error
!
!
! Error: /c2/u2 was split off and has no device in the operating system: it could not be told of it. To put it right: /c2/u2 remove, then /c2 rescan.
! (0x09:0x0005): Input/output error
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
| Host: scsi0 Channel: 00 Id: 02 Lun: 00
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
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    SINGLE    OK             -       -       -       465.762   ON     OFF    
| u2    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c1/u2 remove quiet
| Removing /c1/u2 ... Done.
|
|
exit 0
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u2].
| Found the following drive(s): [none].
|
exit 0
