# The arguments form one command, lower-cased word by word; an error ends the
# run with two empty lines after the message and exit status 1.
machine: node7.json

$ qv_cli_sim SHOW VER
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0

$ qv_cli_sim show
|
| No controller found.
| Make sure appropriate Velq/Quvex device driver(s) are loaded.
|
exit 0

# Lower-cased first, so this is controller c0, not a syntax error.
$ qv_cli_sim /C0 show
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim //NODE7/c0/u1 show
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim //other/c0 show
! Error: (CLI:054) Remote services are not supported with this software.
!
!
exit 1

$ qv_cli_sim "/c0/e0/fan1/x"
! Error: (CLI:002) Syntax Error.
!
!
exit 1

$ qv_cli_sim quit
exit 0

$ qv_cli_sim //node7
! Error: (CLI:043) Invalid shell command syntax.
!
!
exit 1

# "-f" alone, or with two more words, is a command, not a file.
$ qv_cli_sim -f
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim -f $TDIR/quits.cmds more
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim update force
! Error: (CLI:092) Invalid update command.
!
!
exit 1

$ qv_cli_sim update fw=/tmp/image.bin
! Error: (CLI:023) No controller detected.
! Make sure respective device drivers are loaded.
!
!
exit 1

$ qv_cli_sim help nosuchtopic
! Error: (CLI:013) Invalid argument to the help command.
!
!
exit 1

# "#" alone is a comment; a word that merely begins with "#" is a command
# word, refused in either input style.
$ qv_cli_sim "#"
exit 0

$ qv_cli_sim "#x"
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim "#x"
env: QV_CLI_INPUT_STYLE=old
! Error: (CLI:041) Invalid shell command.
!
!
exit 1
