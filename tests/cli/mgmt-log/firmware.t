# Firmware: the download writes its line with the file name as given, "Failed"
# when the controller refuses the image (c1 refuses every download). The same
# commands print the same and end the same with logging off and with a log
# file that cannot be opened (from the third line on); neither adds a line.
machine: firmware.json

$ make-image "$WORK/new[1m\\fw.bin" arch=4 "version=FH4X 3.05.00.001"
exit 0

# The file name holds an escape sequence and a backslash: the log writes them
# escaped.
$ qv_cli_sim /c0 update "fw=$WORK/new[1m\\fw.bin" force
|
| Examining compatibility data from firmware image and /c0 ... Done.
| Downloading the firmware from file $WORK/new[1m\fw.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0
$ qv_cli_sim /c1 update "fw=$WORK/new[1m\\fw.bin" force
|
| Examining compatibility data from firmware image and /c1 ... Done.
| Downloading the firmware from file $WORK/new[1m\fw.bin ... Failed.
! (0x03:0x01C2): Flash write verify failed 
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Download firmware(controller=0, filename=$WORK/new\x1B[1m\\fw.bin): Success]
| Mon Dec 14 01:39:18 2026 CLI [Download firmware(controller=1, filename=$WORK/new\x1B[1m\\fw.bin): Failed]
exit 0

# Logging off: the same output, no line.
$ qv_cli_sim /c0 update "fw=$WORK/new[1m\\fw.bin" force
env: QV_CLI_LOG=off
|
| Examining compatibility data from firmware image and /c0 ... Done.
| Downloading the firmware from file $WORK/new[1m\fw.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0
$ qv_cli_sim /c1 update "fw=$WORK/new[1m\\fw.bin" force
env: QV_CLI_LOG=off
|
| Examining compatibility data from firmware image and /c1 ... Done.
| Downloading the firmware from file $WORK/new[1m\fw.bin ... Failed.
! (0x03:0x01C2): Flash write verify failed 
!
!
exit 1

# The log cannot be opened: one message per line not written, the rest unchanged.
$ qv_cli_sim /c0 update "fw=$WORK/new[1m\\fw.bin" force
|
| Examining compatibility data from firmware image and /c0 ... Done.
| Downloading the firmware from file $WORK/new[1m\fw.bin ... Done. 
| The new image will take effect after reboot.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c1 update "fw=$WORK/new[1m\\fw.bin" force
|
| Examining compatibility data from firmware image and /c1 ... Done.
| Downloading the firmware from file $WORK/new[1m\fw.bin ... Failed.
! Error: Could not open file /var/log/qv_mgmt.log
! (0x03:0x01C2): Flash write verify failed 
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Download firmware(controller=0, filename=$WORK/new\x1B[1m\\fw.bin): Success]
| Mon Dec 14 01:39:18 2026 CLI [Download firmware(controller=1, filename=$WORK/new\x1B[1m\\fw.bin): Failed]
exit 0
