# A sub-enclosure whose probe fails (a refusal, an I/O error, an answer cut
# to 0 bytes) holds elements that were not read: the enclosure's counts are
# unread ("-"), its tables show what the other sub-enclosures hold and end
# with a row unread, the read said on standard error, and an element that
# may lie in the lost one is not said not to exist. Families 6 and 8 alike;
# e1's I/O error fires in the first run only, and it is whole again after.
machine: subenclosure-lost.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    3         3        0       0       3       2      -        
| c1    QV-OS8008i   3         3        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        -      -       -     -        -        
| e0            -      -       -     -        -        
| e1            -      -       -     -        -        
|
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 1 of /c0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c1/e0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot read /c0/e1.
! (0x09:0x0005): Input/output error
!
exit 1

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
| -           -               -       -      -       -       
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| -             -              -               -               
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| -            -              -      -              -              -       
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        Off           
| slot1     OK              /c0/p1        Off           
| -         -               -             -             
|
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e0.
! (0x03:0x010D): Invalid field in CDB 
!
exit 1

# The fan of LUN 1, were it read, is fan2: it is not said not to exist.
$ qv_cli_sim /e0/fan2 show
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
!
exit 1

$ qv_cli_sim /c1/e0 show slots temps
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c1/p0        Off           
| slot1     OK              /c1/p1        Off           
| -         -               -             -             
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
| -             -              -               -               
|
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c1/e0.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c1/e0/slot2 show
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
!
exit 1

# A read through the slot of a drive in the lost sub-enclosure fails with
# what lost it, not with a slot that does not exist.
$ qv_cli_sim /c0/p2 show identify
| /c0/p2 Identify Status = -
|
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/p2.
! (0x03:0x010D): Invalid field in CDB 
!
exit 1

$ qv_cli_sim /c1/p2 show identify
| /c1/p2 Identify Status = -
|
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c1/p2.
! (0x09:0x0005): Input/output error
!
exit 1

# An element the probe did read is read as ever.
$ qv_cli_sim /c1/e0/fan1 show
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan1        OK              ON      3      2500    Off     
|
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
exit 0

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    3         3        0       0       3       2      -        
| c1    QV-OS8008i   3         3        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c1/e0        -      -       -     -        -        
| e0            -      -       -     -        -        
| e1            3      3       3     2        2        
|
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 0 of /c1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c1/e0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e0.
! (0x03:0x010D): Invalid field in CDB 
!
exit 1
