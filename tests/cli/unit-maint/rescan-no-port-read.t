# A rescan none of whose ports could be read has found nothing it can
# report: it fails, with the error of the read, names each port it passed
# over and the controller with the rescan that puts it right, exit 1, and
# prints no lists of what it found. On an older (c0) and a newer (c1)
# controller, in both input styles, one controller and all: the firmware
# refuses every read of the port statuses for two rescans of each. The
# rescan of all controllers ends with the first that fails. Once the fault
# is gone, the named rescan imports the mirror waiting on p2 and p3 whole,
# with its kernel device.
machine: rescan-no-port-read.json

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0E:0x00C1): Lark controller message not found
!
!
! Error: Cannot read /c0/p0.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p1.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p2.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p3.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p4.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p5.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p6.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p7.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: /c0 was not rescanned: none of its ports could be read or scanned. To put it right: /c0 rescan.
!
exit 1

$ qv_cli_sim rescan c0
env: QV_CLI_INPUT_STYLE=old
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0E:0x00C1): Lark controller message not found
!
!
! Error: Cannot read /c0/p0.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p1.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p2.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p3.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p4.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p5.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p6.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot read /c0/p7.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: /c0 was not rescanned: none of its ports could be read or scanned. To put it right: /c0 rescan.
!
exit 1

$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Failed.
! (0x03:0x010D): Invalid field in CDB 
!
!
! Error: Cannot read /c1/p0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot read /c1/p1.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot read /c1/p2.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot read /c1/p3.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: /c1 was not rescanned: none of its ports could be read or scanned. To put it right: /c1 rescan.
!
exit 1

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Failed.
! (0x03:0x010D): Invalid field in CDB 
!
!
! Error: Cannot read /c1/p0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot read /c1/p1.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot read /c1/p2.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot read /c1/p3.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: /c1 was not rescanned: none of its ports could be read or scanned. To put it right: /c1 rescan.
!
exit 1

$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u1].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    RAID-1    OK             -       -       -       465.762   ON     OFF    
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
