# Images the examination refuses before anything is downloaded, each with
# the access interface's reason; an image the firmware refuses after the
# download; and file names that cannot be examined.
$ make-image $WORK/arch.bin arch=7
exit 0

$ make-image $WORK/magic.bin magic=0xDEADBEEF
exit 0

$ make-image $WORK/length.bin size=8192 length=8193
exit 0

$ make-image $WORK/short.bin size=40
exit 0

$ make-image $WORK/empty.bin size=0
exit 0

$ make-image $WORK/checksum.bin size=20000 checksum=7
exit 0

# Without force the warning comes first, then the examination fails.
$ qv_cli_sim /c1 update fw=$WORK/arch.bin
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
| Examining compatibility data from firmware image and /c1 ... Failed.
! (0x0B:0x0068): Incompatible firmware architecture.
!
!
exit 1

$ qv_cli_sim /c1 update fw=$WORK/arch.bin force
|
| Examining compatibility data from firmware image and /c1 ... Failed.
! (0x0B:0x0068): Incompatible firmware architecture.
!
!
exit 1

$ qv_cli_sim /c1 update fw=$WORK/magic.bin force
|
| Examining compatibility data from firmware image and /c1 ... Failed.
! (0x0B:0x0067): Invalid firmware magic.
!
!
exit 1

# The header's length is not the file's size.
$ qv_cli_sim /c1 update fw=$WORK/length.bin force
|
| Examining compatibility data from firmware image and /c1 ... Failed.
! (0x0B:0x0066): Invalid firmware image size.
!
!
exit 1

# Shorter than the header, and empty.
$ qv_cli_sim /c1 update fw=$WORK/short.bin force
|
| Examining compatibility data from firmware image and /c1 ... Failed.
! (0x0B:0x0066): Invalid firmware image size.
!
!
exit 1

$ qv_cli_sim /c1 update fw=$WORK/empty.bin force
|
| Examining compatibility data from firmware image and /c1 ... Failed.
! (0x0B:0x0066): Invalid firmware image size.
!
!
exit 1

# Not a regular file, and no file at all.
$ qv_cli_sim /c1 update fw=$WORK force
|
| Examining compatibility data from firmware image and /c1 ... Failed.
! (0x0B:0x0056): Firmware PROM image is invalid
!
!
exit 1

$ qv_cli_sim /c1 update fw=$WORK/missing.bin force
|
| Examining compatibility data from firmware image and /c1 ... Failed.
! (0x09:0x0002): No such file or directory
!
!
exit 1

# The header passes, but the firmware finds the checksum wrong (also when
# the whole image is sent again).
$ qv_cli_sim /c1 update fw=$WORK/checksum.bin force
|
| Examining compatibility data from firmware image and /c1 ... Done.
| Downloading the firmware from file $WORK/checksum.bin ... Failed.
! (0x03:0x0234): Binary image checksum error detected 
!
!
exit 1

$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.04.00.005
|
exit 0

# A file name of 255 characters is the longest the download takes; a longer
# one is refused before anything is examined.
$ make-image aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.bin "version=FH4X 3.05.00.255"
exit 0

$ qv_cli_sim /c1 update fw=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.bin force
! Error: (CLI:095) Invalid image filename or update command syntax.
!
!
exit 1

$ qv_cli_sim /c1 update fw=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.bin force
|
| Examining compatibility data from firmware image and /c1 ... Done.
| Downloading the firmware from file aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.bin ... Done. 
| The new image will take effect after reboot.
|
exit 0

$ qv_cli_sim /c1 show firmware
| /c1 Firmware Version = FH4X 3.05.00.255
|
exit 0
