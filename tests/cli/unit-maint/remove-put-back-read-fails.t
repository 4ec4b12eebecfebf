# A remove whose drive cannot be taken out imports its unit again; when a
# read right after that import fails, the unit is looked for once more
# instead of being named as exported: it is back, with its device, and only
# the removal's own error is said.
machine: remove-put-back-read-fails.json

$ qv_cli_sim /c0/u0 remove q
| Removing /c0/u0 ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     OK               u0     465.76 GB   976773168     QD000100041707      
| p2     OK               -      465.76 GB   976773168     QD000200041714      
| p3     OK               -      465.76 GB   976773168     QD000300041721      
|
exit 0

$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
