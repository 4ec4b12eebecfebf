# A create that takes a drive of a single-drive unit deletes that unit
# first. A delete the controller refuses is passed over, and the create
# itself is sent: the controller's answer to it is the command's error, on
# both command sets. (A delete that fails on its way to the controller ends
# the create with that error instead; the error-text sweep proves it.)
machine: cbod-delete-refused.json

$ qv_cli_sim /c0 add type=raid1 disk=2:3
| Creating new unit on controller /c0 ...  Failed.
! (0x0E:0x31DB): Invalid configuration in CreateUnit descriptor
!
!
exit 1

$ qv_cli_sim /c1 add type=raid1 disk=2:3
| Creating new unit on controller /c1 ...  Failed.
! (0x03:0x010D): Invalid field in CDB 
!
!
exit 1
