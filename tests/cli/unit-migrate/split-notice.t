# A split cannot be taken back: when the kernel refuses the new unit's
# notice, the split's lines are followed by the notice's error, then the
# unit the kernel has no device of and the commands that tell it of the
# unit, exit 1; they do. When a read after the split fails (the
# new unit's flags), the kernel is still told of the unit, and the read's
# error ends the command.
machine: split-notice.json

$ qv_cli_sim /c0/u0 migrate type=single
| Sending migration message to /c0/u0 ... Done.
| Split or migrate u0 to [u0, u1].
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/u1 was split off and has no device in the operating system: it could not be told of it. To put it right: /c0/u1 remove, then /c0 rescan.
! (0x0B:0x0046): Failed to add device node for new unit
!
exit 1
$ qv_cli_sim /c1/u0 migrate type=single
| Sending migration message to /c1/u0 ... Done.
| Split or migrate u0 to [u0, u1].
! Unit busy 
!
!
exit 1
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 01 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
$ qv_cli_sim /c0/u1 remove
< y
| Removing /c0/u1 will take the unit offline.
| Do you want to continue ? Y|N [N]: Removing /c0/u1 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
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
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    SINGLE    OK             -       -       -       465.762   ON     OFF    
| u1    SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
