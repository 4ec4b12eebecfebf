# A command file: each line echoed after the prompt as normalised, not
# lower-cased; the first error ends the run.
machine: node7.json

$ qv_cli_sim -f $TDIR/stops-at-error.cmds
| //node7> help quit
|
|   quit
|     Synonyms: q exit
|
| //node7> # a comment
| //node7> 
| //node7> focus ..
|
| //node7> SHOW
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

# CR LF line ends are blanks; a focus change shows in the next echo; a quit
# line ends the file.
$ qv_cli_sim -file $TDIR/quits.cmds
| //node7> help quit
|
|   quit
|     Synonyms: q exit
|
| //node7> show ver
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
| //node7> focus //node7.example.org
|
| //node7.example.org> focus /
|
| //node7.example.org> quit
exit 0

$ qv_cli_sim -f $WORK/no-such-file
! Failed to open input command file
!
!
exit 1

# QUIT is not lower-cased in a file: it runs as a command and fails.
$ qv_cli_sim -f $TDIR/upper-quit.cmds
| //node7> show ver
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
| //node7> QUIT
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

# The final line break leaves one more, empty line: its prompt is echoed
# alone and nothing runs.
$ qv_cli_sim -f $TDIR/final-break.cmds
| //node7> show ver
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
| //node7> 
exit 0
