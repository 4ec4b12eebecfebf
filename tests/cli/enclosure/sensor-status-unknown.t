# A temperature sensor whose element status is unsupported (0), unknown (6),
# not available (7) or reserved (9) has no temperature to give: the enclosure
# answers "Temperature sensor status unknown", and every listing shows such a
# sensor at 0C(32F) and ends with status 0, on family 6 (e0) and family 8
# (/c1/e0), in both output styles.
machine: sensor-status-unknown.json

$ qv_cli_sim /e0 show all
| /c0/e0 Vendor = QUVEX   
| /c0/e0 Product ID = QV-SENSORS-C0   
| /c0/e0 Product Revision = 0100
|
| Encl        Status      
| ---------------------------
| e0          OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| temp1         UNKNOWN        0C(32F)         Off             
| temp2         UNKNOWN        0C(32F)         Off             
| temp3         UNKNOWN        0C(32F)         Off             
| temp4         UNKNOWN        0C(32F)         Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              -             Off           
|
exit 0

$ qv_cli_sim /c1/e0 show temps
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| temp1         UNKNOWN        0C(32F)         Off             
| temp2         UNKNOWN        0C(32F)         Off             
| temp3         UNKNOWN        0C(32F)         Off             
| temp4         UNKNOWN        0C(32F)         Off             
|
exit 0

$ qv_cli_sim /e0/temp2 show
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp2         UNKNOWN        0C(32F)         Off             
|
exit 0

$ qv_cli_sim /c1/e0/temp4 show
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp4         UNKNOWN        0C(32F)         Off             
|
exit 0

$ qv_cli_sim /c1/e0 show
env: QV_CLI_STYLE=old
|
| Encl        Status      
| ---------------------------
| /c1/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| temp1         UNKNOWN        0C(32F)         Off             
| temp2         UNKNOWN        0C(32F)         Off             
| temp3         UNKNOWN        0C(32F)         Off             
| temp4         UNKNOWN        0C(32F)         Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              -             Off           
|
exit 0

$ qv_cli_sim /e0/temp1 show
env: QV_CLI_STYLE=old
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp1         UNKNOWN        0C(32F)         Off             
|
exit 0

