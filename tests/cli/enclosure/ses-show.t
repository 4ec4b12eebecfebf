# The SES enclosures of the demo machine: e0 of the family-8 controller c3
# (one sub-enclosure) and the stand-alone e0 found through the family-6
# controller c2 (two sub-enclosures of 12 slots each).

# The host listing: controller-attached rows first, then the stand-alone
# ones, under one header.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

# Status table, then fans, sensors, supplies and slots; the slots show the
# ports of the drives in them.
$ qv_cli_sim /c3/e0 show
|
| Encl        Status      
| ---------------------------
| /c3/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
| fan1        OK              ON      3      2500    Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| temp1         OK             26C(78F)        Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OK             on     OK             OK             Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c3/p6        Off           
| slot1     OK              /c3/p7        Off           
| slot2     NO-DEVICE       -             Off           
| slot3     NO-DEVICE       -             Off           
| slot4     NO-DEVICE       -             Off           
| slot5     NO-DEVICE       -             Off           
| slot6     NO-DEVICE       -             Off           
| slot7     NO-DEVICE       -             Off           
|
exit 0

# The stand-alone enclosure: its name alone in the status table; a sensor
# over its warning threshold, a supply reporting over-current, and the
# second sub-enclosure's sensor and supply not installed. Slots in numeric
# order: slot10 after slot9.
$ qv_cli_sim /e0 show
|
| Encl        Status      
| ---------------------------
| e0          OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
| fan1        OK              ON      3      2500    Off     
| fan2        OK              ON      2      2000    Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| temp1         OVER-WARNING   40C(104F)       Off             
| temp2         NOT-INSTALLED  -               Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OVER-CURRENT   Off     
| pwrs1        NOT-INSTALLED  -      -              -              Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c2/p0        Off           
| slot1     OK              /c2/p1        Off           
| slot2     OK              /c2/p2        Off           
| slot3     OK              /c2/p3        Off           
| slot4     OK              /c2/p4        Off           
| slot5     OK              /c2/p5        Off           
| slot6     OK              /c2/p6        Off           
| slot7     OK              /c2/p7        Off           
| slot8     OK              /c2/p8        Off           
| slot9     OK              /c2/p9        Off           
| slot10    OK              /c2/p10       Off           
| slot11    OK              /c2/p11       Off           
| slot12    OK              /c2/p12       Off           
| slot13    OK              /c2/p13       Off           
| slot14    OK              /c2/p14       Off           
| slot15    OK              /c2/p15       Off           
| slot16    OK              /c2/p16       Off           
| slot17    OK              /c2/p17       Off           
| slot18    OK              /c2/p18       Off           
| slot19    OK              /c2/p19       Off           
| slot20    OK              /c2/p20       Off           
| slot21    OK              /c2/p21       Off           
| slot22    OK              /c2/p22       Off           
| slot23    OK              /c2/p23       Off           
|
exit 0

# show all adds the identification lines of an SES enclosure first.
$ qv_cli_sim /c3/e0 show all
| /c3/e0 Vendor = QUVEX   
| /c3/e0 Product ID = QV-SAS8-JBOD    
| /c3/e0 Product Revision = 0210
|
| Encl        Status      
| ---------------------------
| /c3/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
| fan1        OK              ON      3      2500    Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| temp1         OK             26C(78F)        Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OK             on     OK             OK             Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c3/p6        Off           
| slot1     OK              /c3/p7        Off           
| slot2     NO-DEVICE       -             Off           
| slot3     NO-DEVICE       -             Off           
| slot4     NO-DEVICE       -             Off           
| slot5     NO-DEVICE       -             Off           
| slot6     NO-DEVICE       -             Off           
| slot7     NO-DEVICE       -             Off           
|
exit 0

# Single words, in the order given; the short prefix names a stand-alone
# enclosure in the help-text line, the long one in the protocol line of an
# SES enclosure.
$ qv_cli_sim /e0 show protocol controllers diag
| /c2/e0 Protocol = SES
| /c2/e0 connects to controller /c2
| /e0 Diagnostic Help Text = 
| QV-SES24-JBOD: two 12-slot backplanes, each with its own fans, sensors and supply.
|
exit 0

$ qv_cli_sim /c3/e0 show fans slots attribute pwrs temps
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
| fan1        OK              ON      3      2500    Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c3/p6        Off           
| slot1     OK              /c3/p7        Off           
| slot2     NO-DEVICE       -             Off           
| slot3     NO-DEVICE       -             Off           
| slot4     NO-DEVICE       -             Off           
| slot5     NO-DEVICE       -             Off           
| slot6     NO-DEVICE       -             Off           
| slot7     NO-DEVICE       -             Off           
|
| Encl        Status      
| ---------------------------
| /c3/e0      OK          
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OK             on     OK             OK             Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| temp1         OK             26C(78F)        Off             
|
exit 0
