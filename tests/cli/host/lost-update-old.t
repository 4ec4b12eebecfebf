# The update of every controller in the old input style, as in lost-update.t:
# c1 is left out by the run's discovery, c2 is updated, and the command fails
# (one more empty line ends the old style's output).
machine: lost-newer.json

$ make-image $WORK/h4.bin arch=4 "version=FH4X 3.05.00.001"
exit 0

$ qv_cli_sim update fw=$WORK/h4.bin force
env: QV_CLI_INPUT_STYLE=old
|
| Examining compatibility data from firmware image and /c2 ... Done.
| Downloading the firmware from file $WORK/h4.bin ... Done. 
| The new image will take effect after reboot.
|
|
! (0x09:0x000D): Permission denied
!
!
exit 1

$ qv_cli_sim /c2 show firmware
| /c2 Firmware Version = FH4X 3.05.00.001
|
exit 0
