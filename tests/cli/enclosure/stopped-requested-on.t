# A fan and a power supply that stopped while requested on (status
# critical, byte 3 0x70: fail, requested on, off), behind a family-8
# controller (c1, /c1/e0) and a family-6 controller (c0, the stand-alone
# e0). A listing, show identify and identify on and off never withdraw
# their run request: byte 3 stays 0x70. Once repaired, each runs again as
# requested; the fan at its lowest speed. --sim-elements shows the status
# bytes of every element, --sim-repair replaces a failed element.
machine: ../../machines/stopped-requested-on.json

$ qv_cli_sim /c1/e0 show
|
| Encl        Status      
| ---------------------------
| /c1/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        FAIL            -       0      0       Off     
| fan1        OK              ON      3      2500    Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        FAIL           off    -              -              Off     
| pwrs1        OK             on     OK             OK             Off     
|
exit 0

$ qv_cli_sim /c1/e0/fan0 show identify
| /c1/e0/fan0 Identify status = Off
|
exit 0

$ qv_cli_sim /c1/e0/pwrs0 show identify
| /c1/e0/pwrs0 Identify status = Off
|
exit 0

$ qv_cli_sim --sim-elements 1
| e0 lun0 type 14 #0: 01 00 00 00
| e0 lun0 type 3 #0: 02 00 00 70
| e0 lun0 type 3 #1: 01 00 fa 23
| e0 lun0 type 4 #0: 01 00 2d 00
| e0 lun0 type 2 #0: 02 00 00 70
| e0 lun0 type 2 #1: 01 00 00 20
exit 0

$ qv_cli_sim /c1/e0/fan0 set identify=on
| Setting Fan Identify on /c1/e0/fan0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /c1/e0/pwrs0 set identify=on
| Setting Power Supply Identify on /c1/e0/pwrs0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim --sim-elements 1
| e0 lun0 type 14 #0: 01 00 00 00
| e0 lun0 type 3 #0: 02 80 00 70
| e0 lun0 type 3 #1: 01 00 fa 23
| e0 lun0 type 4 #0: 01 00 2d 00
| e0 lun0 type 2 #0: 02 80 00 70
| e0 lun0 type 2 #1: 01 00 00 20
exit 0

$ qv_cli_sim /c1/e0/fan0 set identify=off
| Setting Fan Identify on /c1/e0/fan0 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim /c1/e0/pwrs0 set identify=off
| Setting Power Supply Identify on /c1/e0/pwrs0 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim --sim-elements 1
| e0 lun0 type 14 #0: 01 00 00 00
| e0 lun0 type 3 #0: 02 00 00 70
| e0 lun0 type 3 #1: 01 00 fa 23
| e0 lun0 type 4 #0: 01 00 2d 00
| e0 lun0 type 2 #0: 02 00 00 70
| e0 lun0 type 2 #1: 01 00 00 20
exit 0

# Repaired, the fan runs at speed code 1 ((1000 + 500) / 10 = 150, 1500
# RPM) and the supply is on.
$ qv_cli_sim --sim-repair 1 0 3 0
exit 0

$ qv_cli_sim --sim-repair 1 0 2 0
exit 0

$ qv_cli_sim /c1/e0 show fans pwrs
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      1      1500    Off     
| fan1        OK              ON      3      2500    Off     
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OK             on     OK             OK             Off     
|
exit 0

# The family-6 controller's enclosure, the same way.
$ qv_cli_sim /e0 show
|
| Encl        Status      
| ---------------------------
| e0          OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        FAIL            -       0      0       Off     
| fan1        OK              ON      3      2500    Off     
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
| temp0         OK             25C(77F)        Off             
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        FAIL           off    -              -              Off     
| pwrs1        OK             on     OK             OK             Off     
|
exit 0

$ qv_cli_sim /e0/fan0 set identify=on
| Setting Fan Identify on /c0/e0/fan0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /e0/pwrs0 set identify=on
| Setting Power Supply Identify on /c0/e0/pwrs0 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim /e0/fan0 set identify=off
| Setting Fan Identify on /c0/e0/fan0 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim /e0/pwrs0 set identify=off
| Setting Power Supply Identify on /c0/e0/pwrs0 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim --sim-elements 0
| e0 lun0 type 14 #0: 01 00 00 00
| e0 lun0 type 3 #0: 02 00 00 70
| e0 lun0 type 3 #1: 01 00 fa 23
| e0 lun0 type 4 #0: 01 00 2d 00
| e0 lun0 type 2 #0: 02 00 00 70
| e0 lun0 type 2 #1: 01 00 00 20
exit 0

$ qv_cli_sim --sim-repair 0 0 3 0
exit 0

$ qv_cli_sim --sim-repair 0 0 2 0
exit 0

$ qv_cli_sim /e0 show fans pwrs
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      1      1500    Off     
| fan1        OK              ON      3      2500    Off     
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OK             on     OK             OK             Off     
|
exit 0

# Only a failed fan or supply can be repaired.
$ qv_cli_sim --sim-repair 0 0 3 0
! qv_cli_sim: --sim-repair: no such controller or failed element
exit 1
