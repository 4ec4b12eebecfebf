# Element settings on the demo machine's SES enclosures, each read back by
# the next command, and the refusals of words and names that do not exist.

$ qv_cli_sim /c3/e0/slot1 set identify=on
| Setting Slot Identify on /c3/e0/slot1 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c3/e0/slot1 show
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot1     OK              /c3/p7        On            
|
exit 0

$ qv_cli_sim /c3/e0/slot1 set identify=off
| Setting Slot Identify on /c3/e0/slot1 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim /c3/e0/slot1 show identify
| /c3/e0/slot1 Identify status = Off
|
exit 0

$ qv_cli_sim /e0/fan1 set speed=3
|  Setting fan speed on /c2/e0/fan1 to [3]
|
exit 0

$ qv_cli_sim /e0/fan2 set speed=5
|  Setting fan speed on /c2/e0/fan2 to [5]
|
exit 0

$ qv_cli_sim /e0/fan2 show
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan2        OK              ON      5      3500    Off     
|
exit 0

$ qv_cli_sim /e0/fan1 set speed=8
|  Fan speed must be in range of {0..7}
|
exit 0

$ qv_cli_sim /e0/fan1 set speed=-1
|  Fan speed must be in range of {0..7}
|
exit 0

$ qv_cli_sim /e0/fan0 set identify=on speed=4
| Setting Fan Identify on /c2/e0/fan0 to [on] ... Done.
|
|  Setting fan speed on /c2/e0/fan0 to [4]
|
exit 0

$ qv_cli_sim /e0/fan0 show identify
| /c2/e0/fan0 Identify status = On
|
exit 0

$ qv_cli_sim /e0/temp1 show
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp1         OVER-WARNING   40C(104F)       Off             
|
exit 0

$ qv_cli_sim /e0/temp0 set identify=on
| Setting Temp Sensor Identify on /c2/e0/temp0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /e0/temp0 show identify
| /c2/e0/temp0 Identify status = On
|
exit 0

$ qv_cli_sim /e0/pwrs0 set identify=on
| Setting Power Supply Identify on /c2/e0/pwrs0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /e0/pwrs0 show
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OVER-CURRENT   On      
|
exit 0

$ qv_cli_sim /e0/slot13 set identify=yes
! Error: (CLI:120) Invalid slot command syntax.
!
!
exit 1

$ qv_cli_sim /e0/slot24 show
! Error: (CLI:113) Specified enclosure slot does not exist.
!
!
exit 1

$ qv_cli_sim /e0/fan9 show
! Error: (CLI:114) Specified enclosure fan does not exist.
!
!
exit 1

$ qv_cli_sim /e0/alm0 show
! Error: (CLI:111) Device not found.
!
!
exit 1

$ qv_cli_sim /e0/door0 show
! Error: (CLI:111) Device not found.
!
!
exit 1

$ qv_cli_sim /e0 show bogus
! Error: (CLI:117) Invalid enclosure show command.
!
!
exit 1

$ qv_cli_sim /e0 frob
! Error: (CLI:116) Invalid enclosure command.
!
!
exit 1

$ qv_cli_sim /e0/slot1 frob
! Error: (CLI:121) Invalid slot command.
!
!
exit 1

$ qv_cli_sim /e0/fan0 set
! Error: (CLI:122) Invalid fan command syntax.
!
!
exit 1

$ qv_cli_sim /e0/temp0 set identify=maybe
! Error: (CLI:126) Invalid temperature sensor command syntax.
!
!
exit 1

$ qv_cli_sim /e5 show
! Error: (CLI:112) Specified enclosure does not exist.
!
!
exit 1

$ qv_cli_sim /c3/e1 show
! Error: (CLI:112) Specified enclosure does not exist.
!
!
exit 1

# Both settings of one command were made: identify on, speed 4.
$ qv_cli_sim /e0/fan0 show
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      4      3000    On      
|
exit 0
