machine: create.json
# A battery unit that is present and on but not ready: the write-cache
# change a new unit asks for is refused with advice, and the unit is still
# created. On family 6 the Performance Holdfast policy lets the change
# through.
$ qv_cli_sim /c3/bbu show
|
| Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
| ---------------------------------------------------------------------------
| bbu   On           No        WeakBat   Low      OK       0                   
|
exit 0
$ qv_cli_sim /c3 add type=raid1 disk=0:1 nocache
| Creating new unit on controller /c3 ...  Done. The new unit is /c3/u0.
| Setting write cache=OFF for the new unit ...Failed.
|   BBU is not ready. Use /c3/u0 set cache=OFF command 
|   to change the write cache policy when the BBU is ready.
|
exit 0
$ qv_cli_sim /c4 add type=raid1 disk=0:1 nocache
| Creating new unit on controller /c4 ...  Done. The new unit is /c4/u0.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting default Command Queuing Policy for unit /c4/u0 to [on] ... Done.
| Setting write cache=OFF for the new unit ...Failed.
|   BBU is not ready. Use /c4/u0 set cache=OFF command 
|   to change the write cache policy when the BBU is ready.
|
exit 0
$ qv_cli_sim /c4 add type=raid0 disk=2:3 nocache holdfast=perform
| Creating new unit on controller /c4 ...  Done. The new unit is /c4/u1.
| Setting AutoVerify=ON for the new unit ... Done.
| Setting Holdfast Policy to perform for the new unit ... Done.
| Warning: New unit /c4/u1 holdfast policy is set to Performance which may cause data loss in the event of power failure.
| Setting default Command Queuing Policy for unit /c4/u1 to [on] ... Done.
| Setting write cache=OFF for the new unit ... Done.
|
exit 0
$ qv_cli_sim /c3 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
exit 0
$ qv_cli_sim /c4 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     ON     
| u1    RAID-0    OK             -       -       64K     931.523   OFF    ON     
|
exit 0
