machine: followup.json
# A failure after the create request succeeded. The read of u1's flags that
# follows the request fails: without them the kernel cannot be told of the
# unit, so it is deleted again and the read's error ends the command. (Before
# that the verify-schedule state cannot be read: the new unit asks for no
# auto-verify.)
$ qv_cli_sim /c1 add type=raid5 disk=3-5 name=First
| get verify state API error.
| Creating new unit on controller /c1 ...  Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
|
exit 0
# The same create again: the unit is made and the kernel told of it.
$ qv_cli_sim /c1 add type=raid5 disk=3-5 name=First
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u1.
| Naming unit /c1/u1 to [First] ... Done.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c1/u1 to [on] ... Done.
|
exit 0
# The auto-verify write on the new u2 fails: its line ends in "Failed.", the
# later settings are not applied, and the unit stays.
$ qv_cli_sim /c1 add type=raid1 disk=6:7 noqpolicy
| Creating new unit on controller /c1 ...  Done. The new unit is /c1/u2.
| Setting AutoVerify=ON for the new unit ...Failed.
! Unit busy 
!
!
exit 1
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u1    RAID-5    OK             -       -       64K     931.523   ON     ON     
| u2    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c1/u2 show qpolicy
| /c1/u2 Command Queuing Policy = on        
|
exit 0
# The kernel refuses to be told of the new unit: the unit is deleted again
# and the create fails; nothing changes.
$ qv_cli_sim /c1 add type=raid5 disk=8-10
| Creating new unit on controller /c1 ...  Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
exit 1
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u1    RAID-5    OK             -       -       64K     931.523   ON     ON     
| u2    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
exit 0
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
| Host: scsi1 Channel: 00 Id: 02 Lun: 00
|   Vendor: QUVEX    Model: Logical Disk     Rev: 1.00
|   Type:   Direct-Access                    ANSI  SCSI revision: 05
exit 0
