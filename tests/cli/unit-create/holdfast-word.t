machine: create.json
# A Holdfast word the policy step would refuse is refused before the unit is
# made, on both families that have the policy: run again, the command makes
# no second unit. Family 4 has no such policy and reads the word without
# effect.
$ qv_cli_sim /c1 add type=raid5 disk=3-5 holdfast=maybe
! Error: (CLI:108) Invalid unit set holdfast policy command.
!
!
exit 1
$ qv_cli_sim /c1 add type=raid5 disk=3-5 holdfast=maybe
! Error: (CLI:108) Invalid unit set holdfast policy command.
!
!
exit 1
$ qv_cli_sim /c2 add type=raid5 disk=0-2 holdfast=maybe
! Error: (CLI:108) Invalid unit set holdfast policy command.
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
$ qv_cli_sim /c2 add type=raid5 disk=0-2 holdfast=protect
| Creating new unit on controller /c2 ...  Done. The new unit is /c2/u0.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting Holdfast Policy to protect for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c2/u0 to [on] ... Done.
|
exit 0
# The one unit c2 holds is the one just made.
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     ON     
|
exit 0
$ qv_cli_sim /c0 add type=raid5 disk=6-8 holdfast=maybe
| Creating new unit on controller /c0 ...  Done. The new unit is /c0/u1.
|
exit 0
