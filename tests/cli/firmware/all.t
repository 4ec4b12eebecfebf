# The update of every controller: the older controller is passed over
# without a word, the image is flashed where it fits, and a controller it
# does not fit reports why on standard output while the next one goes on;
# the command then fails.
$ make-image $WORK/h4.bin arch=4 "version=FH4X 3.05.00.001"
exit 0

$ qv_cli_sim update fw=$WORK/h4.bin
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
| Examining compatibility data from firmware image and /c1 ... Done.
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
| Examining compatibility data from firmware image and /c2 ... Failed.
| (0x0B:0x0068): Incompatible firmware architecture.
|
|
|
| Examining compatibility data from firmware image and /c3 ... Failed.
| (0x0B:0x0068): Incompatible firmware architecture.
|
|
|
exit 1

$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.05.00.001
|
exit 0

$ qv_cli_sim /c2 show firmware
| /c2 Firmware Version = FH6X 3.08.02.007
|
exit 0

# With force: no warning, no report, no question. The old input style
# reaches the same update and ends it with one more empty line.
$ make-image $WORK/h7.bin arch=7 "version=FH6X 3.09.00.002"
exit 0

$ qv_cli_sim update fw=$WORK/h7.bin force
env: QV_CLI_INPUT_STYLE=old
|
| Examining compatibility data from firmware image and /c1 ... Failed.
| (0x0B:0x0068): Incompatible firmware architecture.
|
|
|
| Examining compatibility data from firmware image and /c2 ... Done.
| Downloading the firmware from file $WORK/h7.bin ... Done. 
| The new image will take effect after reboot.
|
| Examining compatibility data from firmware image and /c3 ... Failed.
| (0x0B:0x0068): Incompatible firmware architecture.
|
|
|
|
exit 1

$ qv_cli_sim /c2 show firmware
| /c2 Firmware Version = FH6X 3.09.00.002
|
exit 0

$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.05.00.001
|
exit 0

$ qv_cli_sim /c3 show firmware
| /c3 Firmware Version = FO8X 4.06.00.004
|
exit 0
