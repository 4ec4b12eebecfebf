# Enclosures whose whole answers end in a byte of 0xFF, nothing cut short.
# What they send is shown as it is: the slot that holds a failed drive the
# enclosure bypassed is the last element of e0's status page, and it and
# its drive take their identify; e1's last element is a sensor whose last
# status byte is 0xFF, and its show reaches the supply and slot sections;
# the SAF-TE enclosure's last sensor reads 0xFF (118C, not a cool 0C) and
# its last slot's identify byte 0xFF (on).
machine: ends-in-fill.json


$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-OS8008i   4         4        0       0       3       2      -        
| c1    QV-HR6024    3         3        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c0/e0        2      1       0     1        1        
| /c0/e1        2      2       0     1        1        
| e2            3      3       1     2        1        
|
exit 0

$ qv_cli_sim /c0/e0 show
|
| Encl        Status      
| ---------------------------
| /c0/e0      OK          
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        Off           
| slot1     NO-DEVICE       -             Off           
|
exit 0

$ qv_cli_sim /c0/e0/slot1 set identify=on
| Setting Slot Identify on /c0/e0/slot1 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c0/e0/slot1 show identify
| /c0/e0/slot1 Identify status = On
|
exit 0

$ qv_cli_sim /c0/p1 show identify
| /c0/p1 Identify Status = on
|
exit 0

$ qv_cli_sim /c0/p1 set identify=off
| Setting Port Identify on /c0/p1 to [off] ... Done.
|
exit 0

$ qv_cli_sim /c0/e0/slot1 show
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot1     NO-DEVICE       -             Off           
|
exit 0

$ qv_cli_sim /c0/e1 show
|
| Encl        Status      
| ---------------------------
| /c0/e1      OK          
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         UNDER-WARNING  25C(77F)        Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p2        Off           
| slot1     OK              /c0/p3        Off           
|
exit 0

$ qv_cli_sim /c0/e1/temp0 show
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         UNDER-WARNING  25C(77F)        Off             
|
exit 0

$ qv_cli_sim /e2 show
|
| Encl        Status      
| ---------------------------
| e2          OK          
|
| Fan       Status          
| ------------------------
| fan0      OK              
|
| TempSensor       Temperature 
| ------------------------------
| temp0            29C(84F)   
| temp1            118C(244F) 
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c1/p0        Off           
| slot1     OK              /c1/p1        On            
| slot2     OK              /c1/p2        On            
|
exit 0

$ qv_cli_sim /e2/temp1 show
|
| TempSensor       Temperature 
| ------------------------------
| temp1            118C(244F) 
|
exit 0

$ qv_cli_sim /e2/slot2 show identify
| /c1/e2/slot2 Identify status = On
|
exit 0
