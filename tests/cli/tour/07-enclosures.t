# A tour of qv_cli on the demo machine, part 7: enclosures.
#
# A standalone enclosure is named /eN (e0, on c2); an enclosure attached to
# a SAS-generation controller is named below it (/c3/e0). Their elements are
# drive slots, fans, temperature sensors and power supplies.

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
$ qv_cli_sim /e0 show all
| /c2/e0 Vendor = QUVEX   
| /c2/e0 Product ID = QV-SES24-JBOD   
| /c2/e0 Product Revision = 0312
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
$ qv_cli_sim /e0 show controllers protocol
| /c2/e0 connects to controller /c2
| /c2/e0 Protocol = SES
|
exit 0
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

# The elements, one of each kind.
$ qv_cli_sim /e0/slot0 show
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c2/p0        Off           
|
exit 0
$ qv_cli_sim /e0/fan0 show
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
|
exit 0
$ qv_cli_sim /e0/temp0 show
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
|
exit 0
$ qv_cli_sim /e0/pwrs0 show
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OVER-CURRENT   Off     
|
exit 0

# Identify lights an element's light, so it can be found.
$ qv_cli_sim /e0/slot3 set identify=on
| Setting Slot Identify on /c2/e0/slot3 to [on] ... Done.
|
|
exit 0
$ qv_cli_sim /e0/slot3 show identify
| /c2/e0/slot3 Identify status = On
|
exit 0
$ qv_cli_sim /e0/fan1 set identify=on
| Setting Fan Identify on /c2/e0/fan1 to [on] ... Done.
|
|
exit 0
$ qv_cli_sim /e0/fan1 show identify
| /c2/e0/fan1 Identify status = On
|
exit 0
$ qv_cli_sim /e0/pwrs0 set identify=on
| Setting Power Supply Identify on /c2/e0/pwrs0 to [on] ... Done.
|
|
exit 0
$ qv_cli_sim /e0/pwrs0 show identify
| /c2/e0/pwrs0 Identify status = On
|
exit 0

# A fan's speed, from 0 (off) to 7 (the highest).
$ qv_cli_sim /e0/fan0 set speed=5
|  Setting fan speed on /c2/e0/fan0 to [5]
|
exit 0
$ qv_cli_sim /e0/fan0 show
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      5      3500    Off     
|
exit 0

# The elements of the enclosure on c3's phy.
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
$ qv_cli_sim /c3/e0/slot1 show
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot1     OK              /c3/p7        Off           
|
exit 0
$ qv_cli_sim /c3/e0/slot1 set identify=on
| Setting Slot Identify on /c3/e0/slot1 to [on] ... Done.
|
|
exit 0
$ qv_cli_sim /c3/e0/slot1 show identify
| /c3/e0/slot1 Identify status = On
|
exit 0
