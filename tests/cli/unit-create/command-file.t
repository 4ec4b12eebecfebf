machine: create.json
# A command file keeps its letter case: the create words are matched in any
# case, and the name keeps the case it was typed in. NOSCAN leaves the new
# unit unknown to the operating system.
$ qv_cli_sim -f $TDIR/words.txt
| //localhost> /c1 add type=raid5  DISK=3-5  Stripe=256  NAME=MixedCase  NOSCAN AutoVerify
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u1.
| Naming unit /c1/u1 to [MixedCase] ... Done.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u1 to [on] ... Done.
|
| //localhost> /c1/u1 show name
| /c1/u1 name = MixedCase            
|
| //localhost> 
exit 0
$ qv_cli_sim --sim-cat /proc/scsi/scsi
| Attached devices:
| Host: scsi0 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
| Host: scsi1 Channel: 00 Id: 00 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
