# A newer controller that the run's discovery cannot open (c1) is reported
# and left out; the update of every controller still updates c2, then fails:
# it did not reach c1, whose error was printed once, by discovery.
machine: lost-newer.json

$ make-image $WORK/h4.bin arch=4 "version=FH4X 3.05.00.001"
exit 0

$ qv_cli_sim update fw=$WORK/h4.bin force
|
| Examining compatibility data from firmware image and /c2 ... Done.
| Downloading the firmware from file $WORK/h4.bin ... Done. 
| The new image will take effect after reboot.
|
! (0x09:0x000D): Permission denied
!
!
exit 1

# The next run reaches c1 again: it still has its old image.
$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.04.00.005
|
exit 0

$ qv_cli_sim /c2 show firmware
| /c2 Firmware Version = FH4X 3.05.00.001
|
exit 0
