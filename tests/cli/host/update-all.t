# The update of all controllers on a host whose name holds "update": the
# words from the verb "update" on reach every newer controller (c1, c2),
# the older one (c0) is passed over, each failure is printed on standard
# output with two empty lines and the walk goes on; a failure makes the
# command fail at its end, with nothing more printed.
machine: update-host.json

# Without force: the warning once, before the first controller.
$ qv_cli_sim //update7 update fw=$WORK/missing.bin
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
| (0x09:0x0002): No such file or directory
|
|
|
| Examining compatibility data from firmware image and /c2 ... Failed.
| (0x09:0x0002): No such file or directory
|
|
|
exit 1

# The host focus puts the host path in front of the line; "force" still
# reaches both controllers.
$ qv_cli_sim
< update fw=$WORK/missing.bin force
| //update7> 
| Examining compatibility data from firmware image and /c1 ... Failed.
| (0x09:0x0002): No such file or directory
|
|
|
| Examining compatibility data from firmware image and /c2 ... Failed.
| (0x09:0x0002): No such file or directory
|
|
|
| //update7> 
\
exit 0

$ qv_cli_sim //update7.example.com update force fw=$WORK/missing.bin
! Error: (CLI:092) Invalid update command.
!
!
exit 1

# From a command file the failed update ends the run like an error: the
# line after it is not run.
$ qv_cli_sim -f $TDIR/update-missing.cmds
| //update7> update fw=missing.bin  force
|
| Examining compatibility data from firmware image and /c1 ... Failed.
| (0x09:0x0002): No such file or directory
|
|
|
| Examining compatibility data from firmware image and /c2 ... Failed.
| (0x09:0x0002): No such file or directory
|
|
|
exit 1
