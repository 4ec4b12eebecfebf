# A RAID-6 unit whose compound status cannot be read (its member list is
# refused) is not said to be idle: the rebuild and verify lines need that
# status, and its read's error leaves. Families 6 and 8, both inputs; the
# refusals fire once each, and the lines come back whole after.
machine: raid6-status-unread.json

$ qv_cli_sim /c0/u0 show rebuildstatus
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim info c0 u0 verifystatus
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim /c1/u0 show verifystatus
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim /c1/u0 show rebuildstatus
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim /c1/u0 show rebuildstatus verifystatus initializestatus
| /c1/u0 is not rebuilding, its current state is VERIFYING
| /c1/u0 is verifying with percent completion = 60%(A)
| /c1/u0 is initialized.
|
exit 0

$ qv_cli_sim /c0/u0 show rebuildstatus verifystatus initializestatus
| /c0/u0 is rebuilding with percent completion = 30%(A)
| /c0/u0 is not verifying, its current state is REBUILDING
| /c0/u0 is initialized.
|
exit 0
