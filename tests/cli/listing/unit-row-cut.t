# A unit's table row is made of several reads. One that fails part-way ends
# the listing after the last whole line, its error said, status 1: the row
# is never left broken off.
machine: unit-row-cut.json

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
! (0x09:0x0005): Input/output error
!
!
exit 1
