# The three event masks: set with capture=debug, read back with show
# capture=debug. A mask is up to eight hex digits, or up to ten with an "x",
# which counts as a zero digit wherever it stands.

$ qv_cli_sim /c3 show capture=debug hostmask
| /c3 event capture host mask = 0x00000000
|
exit 0

$ qv_cli_sim /c3 set capture=debug hostmask=ffffffff
| Setting event capture host mask to [0xffffffff] ... Done.
|
exit 0

$ qv_cli_sim /c3 show capture=debug hostmask
| /c3 event capture host mask = 0xffffffff
|
exit 0

$ qv_cli_sim /c3 set capture=debug hostmask=0x8000001f
| Setting event capture host mask to [0x8000001f] ... Done.
|
exit 0

$ qv_cli_sim /c3 set capture=debug intmask=1f
| Setting event capture internal mask to [0x0000001f] ... Done.
|
exit 0

# The internal unmask line repeats the value as it was typed.
$ qv_cli_sim /c3 set capture=debug intunmask=0x00a5
| Setting event capture internal unmask to [0x000000a5] ...internal unmask to [0x0x00a5] ...  Done.
|
exit 0

# Each mask is kept apart from the others, and per controller.
$ qv_cli_sim /c3 show capture=debug hostmask
| /c3 event capture host mask = 0x8000001f
|
exit 0

$ qv_cli_sim /c3 show capture=debug intmask
| /c3 event capture internal I/O mask = 0x0000001f
|
exit 0

$ qv_cli_sim /c3 show capture=debug intunmask
| /c3 event capture internal I/O unmask = 0x000000a5
|
exit 0

$ qv_cli_sim /c1 show capture=debug intunmask
| /c1 event capture internal I/O unmask = 0x00000000
|
exit 0

# Refused before anything is printed or sent: nine digits without an "x",
# eleven characters, a value beyond 32 bits even with an "x", an empty
# value or one of "x" alone (145); a character that is no hex digit (2).
$ qv_cli_sim /c3 set capture=debug hostmask=123456789
! Error: (CLI:145) Invalid 32-bit hex value as input mask.
!
!
exit 1

$ qv_cli_sim /c3 set capture=debug intmask=0x000000001
! Error: (CLI:145) Invalid 32-bit hex value as input mask.
!
!
exit 1

$ qv_cli_sim /c3 set capture=debug intmask=x123456789
! Error: (CLI:145) Invalid 32-bit hex value as input mask.
!
!
exit 1

$ qv_cli_sim /c3 set capture=debug intunmask=
! Error: (CLI:145) Invalid 32-bit hex value as input mask.
!
!
exit 1

$ qv_cli_sim /c3 set capture=debug hostmask=x
! Error: (CLI:145) Invalid 32-bit hex value as input mask.
!
!
exit 1

$ qv_cli_sim /c3 set capture=debug hostmask=fg
! Error: (CLI:002) Syntax Error.
!
!
exit 1

# Upper case reaches the parser only from a command file, which keeps its
# case; the file stops at the error. (The echo shows the normalised line:
# two blanks after a keyword argument.)
$ qv_cli_sim -f $TDIR/upper-mask.cmds
| //demo-host> /c3 set capture=debug  hostmask=FF
! Error: (CLI:002) Syntax Error.
!
!
exit 1

$ qv_cli_sim /c3 show capture=debug hostmask
| /c3 event capture host mask = 0x8000001f
|
exit 0

# A mask word that is none of the three, or none at all.
$ qv_cli_sim /c3 set capture=debug colormask=1
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim /c3 set capture=debug
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

# show names the mask exactly.
$ qv_cli_sim /c3 show capture=debug hostmask=1
! Error: (CLI:056) Invalid argument to the show command.
!
!
exit 1

$ qv_cli_sim /c3 show capture=debug
! Error: (CLI:056) Invalid argument to the show command.
!
!
exit 1
