# A SAF-TE enclosure whose status buffers arrive cut: the second sensor's
# byte, the third slot's word and every slot's identify byte never arrive.
# They are shown as values that cannot be read ("-"), each element said on
# standard error as one that could not be read (status 1), and the third
# slot's identify is not written from a status that did not arrive: an
# answer cut short is an I/O error, not a missing element. Once the buffers arrive whole, its indicator is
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
| temp1            -          
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        -             
| slot1     OK              /c0/p1        -             
| slot2     -               /c0/p2        -             
|
! Error: Cannot read /c0/e1/slot2.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e1/temp1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e1/slot0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e1/slot1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /e1/slot2 set identify=on
| Setting Slot Identify on /c0/e1/slot2 to [on] ... Failed.
! (0x09:0x0005): Input/output error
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
