# A refusal that means failure, on the read of a rebuilding subunit's task
# state, is a failed read: the unit is not shown as paused (REBUILD-PAUSED),
# the listing ends with the error said, status 1.
machine: task-refused.json

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
! (0x03:0x0114): Out of memory 
!
!
exit 1
