# Fans and power supplies listed under two headers each (cooling 2, power 2,
# cooling 3, power 3): each type is numbered across its headers in page
# order, every element reads its own bytes, and a setting lands on the
# element named, from the first to the last of each type.
machine: ../../machines/repeated-headers.json

$ qv_cli_sim /c0/e0 show fans pwrs
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      1      1500    Off     
| fan1        OK              ON      2      2000    Off     
| fan2        OK              ON      3      2500    Off     
| fan3        OK              ON      4      3000    Off     
| fan4        OK              ON      5      3500    Off     
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OK             on     OK             OVER-CURRENT   Off     
| pwrs2        FAIL           off    -              -              Off     
| pwrs3        NOT-INSTALLED  -      -              -              Off     
| pwrs4        OK             on     UNDER-VOLTAGE  OK             Off     
|
exit 0

$ qv_cli_sim /c0/e0/fan4 set speed=7
|  Setting fan speed on /c0/e0/fan4 to [7]
|
exit 0

$ qv_cli_sim /c0/e0/fan0 set speed=6
|  Setting fan speed on /c0/e0/fan0 to [6]
|
exit 0

$ qv_cli_sim /c0/e0/fan3 set identify=on
| Setting Fan Identify on /c0/e0/fan3 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/pwrs4 set identify=on
| Setting Power Supply Identify on /c0/e0/pwrs4 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/pwrs0 set identify=on
| Setting Power Supply Identify on /c0/e0/pwrs0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0 show fans pwrs
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      6      4000    Off     
| fan1        OK              ON      2      2000    Off     
| fan2        OK              ON      3      2500    Off     
| fan3        OK              ON      4      3000    On      
| fan4        OK              ON      7      4500    Off     
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             On      
| pwrs1        OK             on     OK             OVER-CURRENT   Off     
| pwrs2        FAIL           off    -              -              Off     
| pwrs3        NOT-INSTALLED  -      -              -              Off     
| pwrs4        OK             on     UNDER-VOLTAGE  OK             On      
|
exit 0

$ qv_cli_sim /c0/e0/fan2 show identify
| /c0/e0/fan2 Identify status = Off
|
exit 0

