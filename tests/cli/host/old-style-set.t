# The old-style set and sched words over the controllers of the demo
# machine: each item reaches the named controller and unit, the words are
# checked before anything is changed, and each change shows in the next
# command.

$ qv_cli_sim set overwriteecc c2 u0 on
| Setting Overwrite ECC Policy on /c2/u0 to on ... Done.
|
|
exit 0

$ qv_cli_sim /c2/u0 show ignoreecc
| /c2/u0 Ignore ECC policy = on        
|
exit 0

$ qv_cli_sim set cache c1 u2 off
env: QV_CLI_INPUT_STYLE=old
| Setting Write Cache Policy on /c1/u2 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim /c1/u2 show cache
| /c1/u2 Cache State = off       
|
exit 0

# The progress text names the unit before the unit is looked up.
$ qv_cli_sim set autoverify c1 u9 on
| Setting AutoVerify Policy on /c1/u9 to on ... 
\
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1

# Nothing after the controller name, a word after the value, a value other
# than on and off, and an unknown item.
$ qv_cli_sim set rebuild c1
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim set cache c1 u0 on now
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim set cache c1 u0 maybe
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim set stripe c1 u0 on
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim set
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

# The family test comes before the unit and value words are read.
$ qv_cli_sim set autoverify c0 u9
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c1/u2 show cache
| /c1/u2 Cache State = off       
|
exit 0

$ qv_cli_sim sched daily c1
! Error: (CLI:017) Invalid argument to the sched command.
!
!
exit 1

$ qv_cli_sim sched rebuild
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim alarms c1 c2
! Error: (CLI:015) Invalid argument to the alarms command.
!
!
exit 1
