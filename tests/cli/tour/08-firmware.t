# A tour of qv_cli on the demo machine, part 8: firmware update.
#
# The newer families take a new firmware image from a file. The tool first
# warns, examines whether the image fits the controller, the driver and the
# tool, and asks before it downloads. The controller runs the new image from
# its next start. (make-image writes a test image; it is not part of qv_cli.)

$ make-image $WORK/fw.bin arch=4 "version=FH4X 3.05.00.001"
exit 0

$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.04.00.005
|
exit 0
$ qv_cli_sim /c1 update fw=$WORK/fw.bin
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
| Do you want to continue ? Y|N [N]: Downloading the firmware from file $WORK/fw.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0
$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.05.00.001
|
exit 0
