# An SES enclosure whose status page arrives cut short of its own length:
# the fan, the supply and half the sensor never arrive. They are shown as
# values that cannot be read (the fan's "-", said on standard error with
# status 1; the supply's and the sensor's error, an I/O error rather than a
# missing element), and nothing is written to them: neither the identify
# checks of the rows nor the settings asked for. Once the page arrives
# whole, the fan still runs at speed code 3 and the supply is still off.
machine: short-status-page.json

$ qv_cli_sim /c0/e0/fan0 show
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        -               -       -      -       -       
|
! Error: Cannot read /c0/e0/fan0.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0/e0/fan0 set speed=5
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/e0/pwrs0 show
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/e0/pwrs0 set identify=on
| Setting Power Supply Identify on /c0/e0/pwrs0 to [on] ... Failed.
! (0x09:0x0005): Input/output error
!
!
exit 1

$ qv_cli_sim /c0/e0 show
|
| Encl        Status      
| ---------------------------
| /c0/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        -               -       -      -       -       
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
! (0x09:0x0005): Input/output error
!
!
! Error: Cannot read /c0/e0/fan0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e0/temp0.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0/e0 show
|
| Encl        Status      
| ---------------------------
| /c0/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OFF            off    -              -              Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c0/p0        Off           
| slot1     OK              /c0/p1        Off           
|
exit 0
