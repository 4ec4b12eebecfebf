# A SAF-TE enclosure behind a family-6 controller: its fans and sensors show
# their plain tables (sensors reported in Fahrenheit), supplies and the
# SES-only words are refused, and slot identify is read back through the
# enclosure's slot buffer. The empty slot is matched to no port.
machine: safte.json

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
| temp1            29C(84F)   
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        Off           
| slot1     OK              /c0/p1        Off           
| slot2     OK              /c0/p2        Off           
| slot3     NO-DEVICE       -             Off           
|
exit 0

$ qv_cli_sim /e1 show all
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
| temp1            29C(84F)   
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        Off           
| slot1     OK              /c0/p1        Off           
| slot2     OK              /c0/p2        Off           
| slot3     NO-DEVICE       -             Off           
|
exit 0

$ qv_cli_sim /e1 show protocol controllers
| /e1 Protocol = SAF-TE
| /e1 connects to controller /c0
|
exit 0

$ qv_cli_sim /e1/slot1 set identify=on
| Setting Slot Identify on /c0/e1/slot1 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /e1/slot1 show
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot1     OK              /c0/p1        On            
|
exit 0

$ qv_cli_sim /e1/slot1 set identify=off
| Setting Slot Identify on /c0/e1/slot1 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim /e1/slot1 show identify
| /c0/e1/slot1 Identify status = Off
|
exit 0

$ qv_cli_sim /e1/slot3 show
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot3     NO-DEVICE       -             Off           
|
exit 0

$ qv_cli_sim /e1/fan0 show
|
| Fan       Status          
| ------------------------
| fan0      OK              
|
exit 0

$ qv_cli_sim /e1/fan0 show identify
! Error: (CLI:122) Invalid fan command syntax.
!
!
exit 1

$ qv_cli_sim /e1/fan0 set speed=3
! Error: (CLI:122) Invalid fan command syntax.
!
!
exit 1

$ qv_cli_sim /e1/fan0 set help
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim /e1/temp0 show
|
| TempSensor       Temperature 
| ------------------------------
| temp0            34C(93F)   
|
exit 0

$ qv_cli_sim /e1/temp0 show identify
! Error: (CLI:126) Invalid temperature sensor command syntax.
!
!
exit 1

$ qv_cli_sim /e1/temp0 set help
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

$ qv_cli_sim /e1 show pwrs
! Error: (CLI:117) Invalid enclosure show command.
!
!
exit 1

$ qv_cli_sim /e1/pwrs0 show
! Error: (CLI:129) Specified enclosure power supply does not exist.
!
!
exit 1

$ qv_cli_sim /e1 show vendor
! Error: (CLI:117) Invalid enclosure show command.
!
!
exit 1

