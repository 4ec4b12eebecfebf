# Words reach the tool as written: only $TDIR and $WORK are replaced, and
# nothing in a step runs in the runner. check.sh runs this from an empty
# directory that must stay empty.
machine: no-controllers.json

# The simulator names the machine file in its message: the word exactly. (It
# reads the file only until a step has saved the state, so this comes first.)
$ qv_cli_sim
env: QV_SIM_MACHINE=$WORK/'$(touch a) `touch b`'"$(touch c) \`d\` \$e \\ \f"$HOME${PATH}$TDIRX
! qv_cli_sim: $WORK/$(touch a) `touch b`$(touch c) `d` $e \ \f$HOME${PATH}$TDIRX: No such file or directory
exit 2

# The variables bare, braced, in double quotes, joined to other parts.
$ qv_cli_sim -f $TDIR/quit.cmds
| //runner-host> quit
exit 0

$ qv_cli_sim   -f   ${TDIR}/"quit".c\md's'   
| //runner-host> quit
exit 0

$ qv_cli_sim -f "$TDIR/quit.cmds"
| //runner-host> quit
exit 0

# An empty word is a word: "-f" with two more words is a command.
$ qv_cli_sim -f $TDIR/quit.cmds ""
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

# Single quotes, an escaped $ and a longer name keep the text: no such file.
$ qv_cli_sim -f '$TDIR/quit.cmds'
! Failed to open input command file
!
!
exit 1

$ qv_cli_sim -f \$TDIR/quit.cmds
! Failed to open input command file
!
!
exit 1

$ qv_cli_sim -f "\$TDIR/quit.cmds"
! Failed to open input command file
!
!
exit 1

$ qv_cli_sim -f $TDIRX/quit.cmds
! Failed to open input command file
!
!
exit 1

# Command substitutions, backticks and shell operators are only words.
$ qv_cli_sim $(touch made-by-dollar-paren) `touch made-by-backtick`
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim /c9 set "name=$(touch made-in-double-quotes)" 'name=$(touch made-in-single-quotes)'
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1

$ qv_cli_sim show ver ; touch made-after-semicolon && touch made-after-and | cat > made-by-redirect
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim -f ${TDIR
! Failed to open input command file
!
!
exit 1
