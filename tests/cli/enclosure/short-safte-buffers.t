# A SAF-TE enclosure whose status buffers arrive cut: the second sensor's
# byte, the third slot's word and every slot's identify byte never arrive.
# They are shown as values that cannot be read (a sensor's 0 degrees, the
# slot's "-"), and the third slot's identify is not written from a status
# that did not arrive. Once the buffers arrive whole, its indicator is
# still off.
machine: short-safte-buffers.json

$ qv_cli_sim /e1 show
|
| Encl        Status      
| ---------------------------
| e1          OK          
|
| Fan       Status          
| ------------------------
| fan0      OK              
| fan1      FAIL            
|
| TempSensor       Temperature 
| ------------------------------
| temp0            34C(93F)   
| temp1            0C(32F)    
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        -             
| slot1     OK              /c0/p1        -             
| slot2     -               /c0/p2        -             
|
exit 0

$ qv_cli_sim /e1/slot2 set identify=on
| Setting Slot Identify on /c0/e1/slot2 to [on] ... 
\
! (0x0B:0x007F): Enclosure element does not exist
!
!
exit 1

$ qv_cli_sim /e1 show slots temps
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        Off           
| slot1     OK              /c0/p1        Off           
| slot2     OK              /c0/p2        Off           
|
| TempSensor       Temperature 
| ------------------------------
| temp0            34C(93F)   
| temp1            29C(84F)   
|
exit 0
