# An element list that could not be read while the enclosure is discovered
# (here its configuration buffer arrives cut inside its first bytes, an I/O
# error) is not an empty list. Discovery tells it on standard output as
# before; a listing that shows the enclosure shows that count unread ("-")
# and its sensor table as a row unread, says the read on standard error and
# ends with status 1, and a listing of another object keeps its status 0.
# Once the buffer arrives whole, the sensors are back.
machine: list-read-fails.json

$ qv_cli_sim show
| Error: Cannot get temp sensor ID list from API
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    3         3        0       0       3       2      -        
|
| Encls         Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| e1            3      3       2     -        1        
|
! Error: Cannot read /c0/e1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /e1 show
| Error: Cannot get temp sensor ID list from API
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
| -                -          
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        Off           
| slot1     OK              /c0/p1        Off           
| slot2     OK              /c0/p2        Off           
|
! Error: Cannot read /c0/e1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0 show
| Error: Cannot get temp sensor ID list from API
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               -      465.76 GB   976773168     QD000000041700      
| p1     OK               -      465.76 GB   976773168     QD000100041707      
| p2     OK               -      465.76 GB   976773168     QD000200041714      
|
exit 0

$ qv_cli_sim /e1 show temps
|
| TempSensor       Temperature 
| ------------------------------
| temp0            34C(93F)   
| temp1            29C(84F)   
|
exit 0
