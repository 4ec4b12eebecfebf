# Basic verify is set in two writes: the verify schedule switched off, then
# the preferred start. When the second is refused, the line ends in
# "Failed.", the refusal ends the command, and the controller left in basic
# verify with the start it had is named with the setting that finishes it;
# exit 1. That setting, run again, does. On families 6 and 8, with and
# without a preferred start.
machine: basic-verify-start-fails.json

$ qv_cli_sim /c0 set verify=basic pref=tue:04
| Setting /c0 basic verify preferred time to [Tue, 4:00AM] ... Failed.
! (0x03:0x0114): Out of memory 
!
!
! Error: /c0 is left in basic verify with the preferred time it had: the new one could not be set. To put it right: /c0 set verify=basic pref=tue:04.
!
exit 1
$ qv_cli_sim /c0 show verify
| /c0 basic verify weekly preferred start: Friday, 12:00AM
|
exit 0
$ qv_cli_sim /c0 set verify=basic pref=tue:04
| Setting /c0 basic verify preferred time to [Tue, 4:00AM] ... Done.
|
exit 0
$ qv_cli_sim /c0 show verify
| /c0 basic verify weekly preferred start: Tuesday, 4:00AM
|
exit 0

$ qv_cli_sim /c1 set verify=basic
| Setting /c1 basic verify preferred time to [Fri, 12:00AM] ... Failed.
! (0x03:0x0114): Out of memory 
!
!
! Error: /c1 is left in basic verify with the preferred time it had: the new one could not be set. To put it right: /c1 set verify=basic.
!
exit 1
$ qv_cli_sim /c1 set verify=basic
| Setting /c1 basic verify preferred time to [Fri, 12:00AM] ... Done.
|
exit 0
$ qv_cli_sim /c1 show verify
| /c1 basic verify weekly preferred start: Friday, 12:00AM
|
exit 0
