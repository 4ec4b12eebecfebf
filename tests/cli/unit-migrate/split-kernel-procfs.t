# A split says what is true of the kernel. c0: the add command of the new
# unit u1 is written and only the close of /proc/scsi/scsi fails: the kernel
# holds u1, and the run says so after the notice's error, exit 1. c1 and c2:
# a setting the split applies afterwards is refused; its line names the
# setting and the unit, then the refusal, exit 1.
machine: split-kernel-procfs.json

$ qv_cli_sim /c0/u0 migrate type=single
| Sending migration message to /c0/u0 ... Done.
| Split or migrate u0 to [u0, u1].
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/u1 has its device in the operating system: the notice failed after it was added.
!
exit 1
$ qv_cli_sim /c1/u0 migrate type=single nocache
| Sending migration message to /c1/u0 ... Done.
| Split or migrate u0 to [u0, u1].
| Setting Write Cache Policy on /c1/u0 to [off] ... Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c2/u0 migrate type=single autoverify
| Sending migration message to /c2/u0 ... Done.
| Split or migrate u0 to [u0, u1].
| Setting Auto-Verify Policy on /c2/u0 to [on] ... Failed.
! Unit busy 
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
exit 0
