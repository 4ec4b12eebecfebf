machine: units-2-10.json

# Units 10 and 2: the unit table counts up from u0 by number, so u2 comes before u10; the old unit list keeps the controller's own order.
$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u2    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u10   SINGLE    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c0 show allunitstatus
| /c0 Total Optimal Units = 2
| /c0 Not Optimal Units = 0 
|
exit 0
$ qv_cli_sim info c0 unitstatus
env: QV_CLI_STYLE=old
| # of units: 2
| 	Unit 2: RAID 1 465.76 GB ( 976773168 blocks): OK
| 	Unit 10: Single Disk 465.76 GB ( 976773168 blocks): OK
|
exit 0
