# Removing a drive port: the question (no, then yes), the drive gone from the
# next listing, a drive serving a unit refused by the controller, the words the
# verb takes.
machine: ports.json

$ qv_cli_sim /c0/p4 remove
< n
| Removing /c0/p4 will take the disk offline.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0

$ qv_cli_sim /c0/p4 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p4    OK             -    279.39 GB SAS   4   -            QV-SAS 300GB        
|
exit 0

$ qv_cli_sim /c0/p4 remove
< y
| Removing /c0/p4 will take the disk offline.
| Do you want to continue ? Y|N [N]: Removing port /c0/p4 ... Done.
|
|
exit 0

$ qv_cli_sim /c0 show drivestatus
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   279.39 GB SAS   0   -            QV-SAS 300GB        
| p1    OK             -    465.76 GB SATA  1   -            QV-SATA2 500GB EXTE 
| p2    OK             -    465.76 GB SATA  -   -            QV-SATA2 500GB      
| p5    OK             u0   279.39 GB SAS   5   -            QV-SAS 300GB        
|
exit 0

$ qv_cli_sim /c0/p4 show
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p4    NOT-PRESENT    -    -         -     -   -            -
|
exit 0

# A member of a healthy mirror may go: the mirror is left degraded.
$ qv_cli_sim /c0/p0 remove quiet
| Removing port /c0/p0 ... Done.
|
|
exit 0

$ qv_cli_sim /c0/p4 export frob
! Error: (CLI:085) Invalid port export command.
!
!
exit 1

$ qv_cli_sim /c0/p4 remove help
|
|   /cx/px remove [quiet]
|
|
exit 0
