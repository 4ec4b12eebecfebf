# The report's four verdicts, from the image's SRL range against the
# driver's (27 to 29) and the access interface's (24 to 29). Each lets the
# administrator decide; declining leaves the firmware as it was.
machine: driver-27-29.json

# 24 to 29 overlaps both.
$ make-image $WORK/both.bin srllow=24 srlhigh=29 "version=FH4X 3.05.00.001"
exit 0

# An older image: 24 to 25 is below what the driver takes.
$ make-image $WORK/older.bin srllow=24 srlhigh=25 "version=FH4X 3.02.00.001"
exit 0

# A newer image: 30 to 31 is beyond the access interface; its SRL 31 is
# above the driver's 29, so the driver counts as able to take it.
$ make-image $WORK/newer.bin srllow=30 srlhigh=31 "version=FH4X 4.00.00.001"
exit 0

# 20 to 23 fits neither.
$ make-image $WORK/neither.bin srllow=20 srlhigh=23 "version=FH4X 2.00.00.001"
exit 0

$ qv_cli_sim /c0 update fw=$WORK/both.bin
< n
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
| Examining compatibility data from firmware image and /c0 ... Done.
|
| New-Firmware        Current-Firmware    Current-Driver    Current-API 
| ----------------------------------------------------------------------
| FH4X 3.05.00.001    FH4X 3.04.00.005    3.01.00.020       2.05.00.009       
|
| Both API and Driver are compatible with the new firmware.
| Recommendation: proceed to update.
|
| Given the above recommendation...
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0

$ qv_cli_sim /c0 update fw=$WORK/older.bin
< n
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
| Examining compatibility data from firmware image and /c0 ... Done.
|
| New-Firmware        Current-Firmware    Current-Driver    Current-API 
| ----------------------------------------------------------------------
| FH4X 3.02.00.001    FH4X 3.04.00.005    3.01.00.020       2.05.00.009       
|
| Current driver is not compatible with the new firmware.  
| Recommendation: Update driver and then update the firmware.
|
| Given the above recommendation...
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0

$ qv_cli_sim /c0 update fw=$WORK/newer.bin
< no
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
| Examining compatibility data from firmware image and /c0 ... Done.
|
| New-Firmware        Current-Firmware    Current-Driver    Current-API 
| ----------------------------------------------------------------------
| FH4X 4.00.00.001    FH4X 3.04.00.005    3.01.00.020       2.05.00.009       
|
| Current management tools are not compatible with the new firmware.
| Recommendation: Update tools and then update the firmware.
|
| Given the above recommendation...
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0

# An empty answer declines as well.
$ qv_cli_sim /c0 update fw=$WORK/neither.bin
<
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
| Examining compatibility data from firmware image and /c0 ... Done.
|
| New-Firmware        Current-Firmware    Current-Driver    Current-API 
| ----------------------------------------------------------------------
| FH4X 2.00.00.001    FH4X 3.04.00.005    3.01.00.020       2.05.00.009       
|
| Neither management tools nor drive are compatible with the new firmware.
| Recommendation: Update tools and driver and then update the firmware.
|
| Given the above recommendation...
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0

# Nothing was downloaded.
$ qv_cli_sim /c0 show firmware
| /c0 Firmware Version = FH4X 3.04.00.005
|
exit 0

# The administrator may still go ahead against the recommendation.
$ qv_cli_sim /c0 update fw=$WORK/newer.bin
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
| Examining compatibility data from firmware image and /c0 ... Done.
|
| New-Firmware        Current-Firmware    Current-Driver    Current-API 
| ----------------------------------------------------------------------
| FH4X 4.00.00.001    FH4X 3.04.00.005    3.01.00.020       2.05.00.009       
|
| Current management tools are not compatible with the new firmware.
| Recommendation: Update tools and then update the firmware.
|
| Given the above recommendation...
| Do you want to continue ? Y|N [N]: Downloading the firmware from file $WORK/newer.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0

$ qv_cli_sim /c0 show firmware
| /c0 Firmware Version = FH4X 4.00.00.001
|
exit 0
