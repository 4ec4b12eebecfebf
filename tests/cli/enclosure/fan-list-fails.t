# A SAF-TE enclosure whose fan list could not be read shows its fan table
# as a row unread, between the enclosure and the sensor tables as ever, and
# says the read on standard error (status 1): families 8 and 6. Once the
# list is read, the fans are back.
machine: fan-list-fails.json

$ qv_cli_sim /c1/e2 show all
| Error: Cannot get fan ID list from API
|
| Encl        Status      
| ---------------------------
| /c1/e2      OK          
|
| Fan       Status          
| ------------------------
| -         -               
|
| TempSensor       Temperature 
| ------------------------------
| temp0            34C(93F)   
| temp1            29C(84F)   
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c1/p0        Off           
| slot1     OK              /c1/p1        Off           
|
! Error: Cannot read /c1/e2.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /e1 show all
| Error: Cannot get fan ID list from API
|
| Encl        Status      
| ---------------------------
| e1          OK          
|
| Fan       Status          
| ------------------------
| -         -               
|
| TempSensor       Temperature 
| ------------------------------
| temp0            34C(93F)   
| temp1            29C(84F)   
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        Off           
| slot1     OK              /c0/p1        Off           
|
! Error: Cannot read /c0/e1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /e1 show fans
|
| Fan       Status          
| ------------------------
| fan0      OK              
| fan1      FAIL            
|
exit 0
