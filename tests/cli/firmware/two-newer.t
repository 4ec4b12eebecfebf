# Two newer controllers the image fits: the warning once, before the first
# report; the question once per controller, each answered on its own.
machine: ../../machines/procfs-two-heron.json

$ make-image $WORK/h4.bin "version=FH4X 3.05.00.001"
exit 0

$ qv_cli_sim update fw=$WORK/h4.bin
< n
< y
|
| Warning: Updating the firmware can render the device driver and/or
| management tools incompatible. Before you update the firmware,
| it is recommended that you:
|
| 1) Back up your data.
|
| 2) Make sure you have a copy of the current firmware image so that
| you can roll back, if necessary.
|
| 3) Close all applications.
|
| Examining compatibility data from firmware image and /c2 ... Done.
|
| New-Firmware        Current-Firmware    Current-Driver    Current-API 
| ----------------------------------------------------------------------
| FH4X 3.05.00.001    FH4X 3.04.00.005    3.00.04.070       2.05.00.009       
|
| Both API and Driver are compatible with the new firmware.
| Recommendation: proceed to update.
|
| Given the above recommendation...
| Do you want to continue ? Y|N [N]: The command is aborted.
|
| Examining compatibility data from firmware image and /c5 ... Done.
|
| New-Firmware        Current-Firmware    Current-Driver    Current-API 
| ----------------------------------------------------------------------
| FH4X 3.05.00.001    FH4X 3.04.00.005    3.00.04.070       2.05.00.009       
|
| Both API and Driver are compatible with the new firmware.
| Recommendation: proceed to update.
|
| Given the above recommendation...
| Do you want to continue ? Y|N [N]: Downloading the firmware from file $WORK/h4.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0

$ qv_cli_sim /c2 show firmware
| /c2 Firmware Version = FH4X 3.04.00.005
|
exit 0

$ qv_cli_sim /c5 show firmware
| /c5 Firmware Version = FH4X 3.05.00.001
|
exit 0
