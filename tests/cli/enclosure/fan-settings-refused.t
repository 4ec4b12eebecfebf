# A fan's speed setting the enclosure does not take is said and the command
# ends with status 0: speed 0 is no speed to set, and a failed fan keeps none
# it is asked for. The controller's own refusal of the request (here "Out of
# memory") is no answer of the fan: its error ends the command with status 1.
machine: fan-settings-refused.json

$ qv_cli_sim /c0/e0/fan0 set speed=4
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim /c0/e0/fan0 set speed=0
| Setting of fan speed not supported.
|
exit 0

$ qv_cli_sim /c0/e0/fan1 set speed=3
| Setting of fan speed not supported.
|
exit 0

$ qv_cli_sim /c0/e0/fan0 set speed=6
|  Setting fan speed on /c0/e0/fan0 to [6]
|
exit 0

