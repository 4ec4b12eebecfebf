# A machine without controllers: the summary says so, the alarm listings
# print their header only, the other walks print nothing, and only the
# update of all controllers fails.
machine: empty.json

$ qv_cli_sim //bare01 show
|
| No controller found.
| Make sure appropriate Velq/Quvex device driver(s) are loaded.
|
exit 0

$ qv_cli_sim //bare01.lab.example.net show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
|
exit 0

# Without a controller the word is never looked at.
$ qv_cli_sim //bare01 show alarms backwards
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
|
exit 0

$ qv_cli_sim //bare01 show diag rebuild verify selftest
|
exit 0

$ qv_cli_sim //bare01 flush
|
exit 0

$ qv_cli_sim //bare01 commit
|
exit 0

$ qv_cli_sim //bare01 rescan
|
exit 0

$ qv_cli_sim //bare01 update fw=$WORK/image.bin
! Error: (CLI:023) No controller detected.
! Make sure respective device drivers are loaded.
!
!
exit 1

# The host name is the machine's: another name is a remote host.
$ qv_cli_sim //node7 show
! Error: (CLI:054) Remote services are not supported with this software.
!
!
exit 1

# The old-style verbs over no controller.
$ qv_cli_sim alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
|
exit 0

$ qv_cli_sim alarms c0
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim info
|
| No controller found.
| Make sure appropriate Velq/Quvex device driver(s) are loaded.
|
exit 0

$ qv_cli_sim maint rescan
|
|
exit 0

$ qv_cli_sim rescan noscan
env: QV_CLI_INPUT_STYLE=old
|
|
exit 0

$ qv_cli_sim update fw=$WORK/image.bin force
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:023) No controller detected.
! Make sure respective device drivers are loaded.
!
!
exit 1
