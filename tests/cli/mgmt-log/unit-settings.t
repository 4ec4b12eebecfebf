# Unit settings: name, write cache, auto-verify, ignore-ECC, queuing and
# Holdfast each write their line with the controller and unit numbers,
# "Failed" when the controller refuses (unit 1 refuses every setting). The
# same commands print the same and end the same with logging off and with a
# log file that cannot be opened (from the eighth line on); neither adds a
# line.
machine: units.json

# The name holds an escape sequence, a control character, a backslash and a
# byte outside ASCII that is no UTF-8: the progress line shows the control
# bytes and that byte escaped, the log writes all but the plain characters
# escaped, so the line stays one line.
$ qv_cli_sim /c0/u0 set "name=Db[2J\\xé"
| Naming unit /c0/u0 to [Db\x1B[2J\x01\x\xE9] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set cache=off
| Setting Write Cache Policy on /c0/u0 to [off] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set autoverify=on
| Setting Auto-Verify Policy on /c0/u0 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set ignoreecc=on
| Setting Ignore ECC Policy on /c0/u0 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set qpolicy=off
| Setting Command Queuing Policy for unit /c0/u0 to [off] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set holdfast=protection
| Setting Command Holdfast Policy for unit /c0/u0 to [protection] ... Done.
|
exit 0
$ qv_cli_sim /c0/u1 set cache=on
| Setting Write Cache Policy on /c0/u1 to [on] ... Failed.
! (0x03:0x0128): Unit offline 
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Set Unit Name(controller=0, unit=0, name=Db\x1B[2J\x01\\x\xE9): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Write Cache(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Auto Verify(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Continue on ECC errors on rebuild(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disabled Unit Queuing(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Holdfast Mode(controller=0, unit=0, mode=protect): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Write Cache(controller=0, unit=1): Failed]
exit 0

# Logging off: the same output, no line.
$ qv_cli_sim /c0/u0 set "name=Db[2J\\xé"
env: QV_CLI_LOG=off
| Naming unit /c0/u0 to [Db\x1B[2J\x01\x\xE9] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set cache=off
env: QV_CLI_LOG=off
| Setting Write Cache Policy on /c0/u0 to [off] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set autoverify=on
env: QV_CLI_LOG=off
| Setting Auto-Verify Policy on /c0/u0 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set ignoreecc=on
env: QV_CLI_LOG=off
| Setting Ignore ECC Policy on /c0/u0 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set qpolicy=off
env: QV_CLI_LOG=off
| Setting Command Queuing Policy for unit /c0/u0 to [off] ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 set holdfast=protection
env: QV_CLI_LOG=off
| Setting Command Holdfast Policy for unit /c0/u0 to [protection] ... Done.
|
exit 0
$ qv_cli_sim /c0/u1 set cache=on
env: QV_CLI_LOG=off
| Setting Write Cache Policy on /c0/u1 to [on] ... Failed.
! (0x03:0x0128): Unit offline 
!
!
exit 1

# The log cannot be opened: one message per line not written, the rest unchanged.
$ qv_cli_sim /c0/u0 set "name=Db[2J\\xé"
| Naming unit /c0/u0 to [Db\x1B[2J\x01\x\xE9] ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u0 set cache=off
| Setting Write Cache Policy on /c0/u0 to [off] ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u0 set autoverify=on
| Setting Auto-Verify Policy on /c0/u0 to [on] ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u0 set ignoreecc=on
| Setting Ignore ECC Policy on /c0/u0 to [on] ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u0 set qpolicy=off
| Setting Command Queuing Policy for unit /c0/u0 to [off] ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u0 set holdfast=protection
| Setting Command Holdfast Policy for unit /c0/u0 to [protection] ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0/u1 set cache=on
| Setting Write Cache Policy on /c0/u1 to [on] ... Failed.
! Error: Could not open file /var/log/qv_mgmt.log
! (0x03:0x0128): Unit offline 
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Set Unit Name(controller=0, unit=0, name=Db\x1B[2J\x01\\x\xE9): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Write Cache(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Auto Verify(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Continue on ECC errors on rebuild(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disabled Unit Queuing(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Holdfast Mode(controller=0, unit=0, mode=protect): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Write Cache(controller=0, unit=1): Failed]
exit 0
