# A compatible image flashed on each newer family: the warning, the
# examination, the report, the question answered yes and the download. The
# controller runs the new image from its next start, so the next command
# shows the new version. The older family has no update.
$ make-image $WORK/h4.bin arch=4 "version=FH4X 3.05.00.001"
exit 0

$ make-image $WORK/h7.bin arch=7 size=24577 "version=FH6X 3.09.00.002"
exit 0

$ make-image $WORK/o8.bin arch=8 size=900 "version=FO8X 4.07.00.001"
exit 0

$ qv_cli_sim /c1 update fw=$WORK/h4.bin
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
exit 0

$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.05.00.001
|
exit 0

# force: the examination alone, then the download.
$ qv_cli_sim /c2 update fw=$WORK/h7.bin force
|
| Examining compatibility data from firmware image and /c2 ... Done.
| Downloading the firmware from file $WORK/h7.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0

$ qv_cli_sim /c3 update fw=$WORK/o8.bin
< yes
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
| Examining compatibility data from firmware image and /c3 ... Done.
|
| New-Firmware        Current-Firmware    Current-Driver    Current-API 
| ----------------------------------------------------------------------
| FO8X 4.07.00.001    FO8X 4.06.00.004    4.00.01.012       2.05.00.009       
|
| Both API and Driver are compatible with the new firmware.
| Recommendation: proceed to update.
|
| Given the above recommendation...
| Do you want to continue ? Y|N [N]: Downloading the firmware from file $WORK/o8.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0

$ qv_cli_sim /c2 show firmware
| /c2 Firmware Version = FH6X 3.09.00.002
|
exit 0

$ qv_cli_sim /c3 show firmware
| /c3 Firmware Version = FO8X 4.07.00.001
|
exit 0

$ qv_cli_sim /c0 update fw=$WORK/h4.bin force
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 show firmware
| /c0 Firmware Version = FE7X 1.05.00.068
|
exit 0

# A later fw= word replaces an earlier one.
$ qv_cli_sim /c1 update fw=$WORK/missing.bin fw=$WORK/h4.bin force
|
| Examining compatibility data from firmware image and /c1 ... Done.
| Downloading the firmware from file $WORK/h4.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0

# Within one interactive session the controller keeps running the image it
# started with; the next run sees the new one.
$ make-image $WORK/h4b.bin arch=4 "version=FH4X 3.06.00.003"
exit 0

# (Input lines are not expanded; the session runs in $WORK.)
$ qv_cli_sim
< /c1 update fw=h4b.bin force
< /c1 show firmware
< quit
| //demo-host> 
| Examining compatibility data from firmware image and /c1 ... Done.
| Downloading the firmware from file h4b.bin ... Done. 
| The new image will take effect after reboot.
|
| //demo-host> /c1 Firmware Version = FH4X 3.05.00.001
|
| //demo-host> 
\
exit 0

$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.06.00.003
|
exit 0
