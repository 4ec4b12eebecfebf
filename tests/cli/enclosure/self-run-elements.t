# Fans and power supplies that run on the enclosure's own decision: OK and
# on, but never "requested on". Every identify check of a listing, every
# show identify and every identify setting leaves each of them as it was:
# on at its speed, and the ones that are off stay off.
machine: ../../machines/self-run-elements.json

$ qv_cli_sim /c0/e0 show
|
| Encl        Status      
| ---------------------------
| /c0/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      5000    Off     
| fan1        OK              ON      2      2000    Off     
| fan2        OFF             OFF     0      0       Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OFF            off    -              -              Off     
|
exit 0

$ qv_cli_sim /c0/e0/fan0 show identify
| /c0/e0/fan0 Identify status = Off
|
exit 0

$ qv_cli_sim /c0/e0/pwrs0 show identify
| /c0/e0/pwrs0 Identify status = Off
|
exit 0

$ qv_cli_sim /c0/e0/fan1 set identify=on
| Setting Fan Identify on /c0/e0/fan1 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/fan2 set identify=on
| Setting Fan Identify on /c0/e0/fan2 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/temp0 set identify=on
| Setting Temp Sensor Identify on /c0/e0/temp0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/pwrs0 set identify=on
| Setting Power Supply Identify on /c0/e0/pwrs0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/pwrs1 set identify=on
| Setting Power Supply Identify on /c0/e0/pwrs1 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0 show fans temps pwrs
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      5000    Off     
| fan1        OK              ON      2      2000    On      
| fan2        OFF             OFF     0      0       On      
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        On              
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             On      
| pwrs1        OFF            off    -              -              On      
|
exit 0

$ qv_cli_sim /c0/e0/fan1 set identify=off
| Setting Fan Identify on /c0/e0/fan1 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/pwrs0 set identify=off
| Setting Power Supply Identify on /c0/e0/pwrs0 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/fan1 show identify
| /c0/e0/fan1 Identify status = Off
|
exit 0

$ qv_cli_sim /c0/e0 show
|
| Encl        Status      
| ---------------------------
| /c0/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      5000    Off     
| fan1        OK              ON      2      2000    Off     
| fan2        OFF             OFF     0      0       On      
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        On              
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OFF            off    -              -              On      
|
exit 0
