# The general topic's focus line: the interactive shell asks for help in the
# "focus" mode, a one-shot command and a command-file line in the "all" mode.
# The host object passes "focus" whatever the run mode.

$ qv_cli_sim
< help
| //demo-host> 
| Velq/Quvex CLI (version 2.00.08.008)
|
|
| Commands  Description
| -------------------------------------------------------------------
| focus     Changes from one object to another.  For Interactive Mode Only!
| show      Displays information about controller(s), unit(s) and port(s).
| flush     Flush write cache data to units in the system.
| rescan    Rescan all empty ports for new unit(s) and disk(s).
| update    Update controller firmware from an image file.
| commit    Commit dirty DCB to storage on controller(s).     (Windows only)
| /cx       Controller specific commands.
| /cx/ux    Unit specific commands.
| /cx/px    Port specific commands.
| /cx/phyx  Phy specific commands.
| /cx/bbu   BBU specific commands.                               (Heron only)
| /cx/ex    Enclosure specific commands.                       (Heron-D only)
| /ex       Enclosure specific commands.                      (Heron-B/C only)
|
| Certain commands are qualified with constraints of controller type/model
| support.  Please consult the qv_cli documentation for explanation of the
| controller-qualifiers.
|
| Type help <command> to get more details about a particular command.
| For more detail information see qv_cli's documentation. 
|
| //demo-host> 
\
exit 0

# A help line is answered before the focus is applied: with the focus on
# the host object (the prompt shows it), help still prints the general
# topic; HELP arrives lower-cased. An error is followed by one empty line
# and the loop goes on.
$ qv_cli_sim
< focus c7
< focus //demo-host.example.com
< HELP
< help bogus
< help focus
| //demo-host> //demo-host> 
| //demo-host.example.com> 
| Velq/Quvex CLI (version 2.00.08.008)
|
|
| Commands  Description
| -------------------------------------------------------------------
| focus     Changes from one object to another.  For Interactive Mode Only!
| show      Displays information about controller(s), unit(s) and port(s).
| flush     Flush write cache data to units in the system.
| rescan    Rescan all empty ports for new unit(s) and disk(s).
| update    Update controller firmware from an image file.
| commit    Commit dirty DCB to storage on controller(s).     (Windows only)
| /cx       Controller specific commands.
| /cx/ux    Unit specific commands.
| /cx/px    Port specific commands.
| /cx/phyx  Phy specific commands.
| /cx/bbu   BBU specific commands.                               (Heron only)
| /cx/ex    Enclosure specific commands.                       (Heron-D only)
| /ex       Enclosure specific commands.                      (Heron-B/C only)
|
| Certain commands are qualified with constraints of controller type/model
| support.  Please consult the qv_cli documentation for explanation of the
| controller-qualifiers.
|
| Type help <command> to get more details about a particular command.
| For more detail information see qv_cli's documentation. 
|
| //demo-host.example.com> //demo-host.example.com> 
|   focus URI    
|
| //demo-host.example.com> 
\
! Error: (CLI:003) Specified controller does not exist.
!
! Error: (CLI:013) Invalid argument to the help command.
!
exit 0

# The focus entry is the same in the old input style, where the shell has
# no focus command.
$ qv_cli_sim
env: QV_CLI_INPUT_STYLE=OLD
< help focus
| //demo-host> 
|   focus URI    
|
| //demo-host> 
\
exit 0

# A command file: the "all" mode.
# The newline that ends the file yields one more, empty line: its prompt
# is echoed and nothing runs.
$ qv_cli_sim -f $TDIR/help.cmds
| //demo-host> help
|
| Velq/Quvex CLI (version 2.00.08.008)
|
|
| Commands  Description
| -------------------------------------------------------------------
| show      Displays information about controller(s), unit(s) and port(s).
| flush     Flush write cache data to units in the system.
| rescan    Rescan all empty ports for new unit(s) and disk(s).
| update    Update controller firmware from an image file.
| commit    Commit dirty DCB to storage on controller(s).     (Windows only)
| /cx       Controller specific commands.
| /cx/ux    Unit specific commands.
| /cx/px    Port specific commands.
| /cx/phyx  Phy specific commands.
| /cx/bbu   BBU specific commands.                               (Heron only)
| /cx/ex    Enclosure specific commands.                       (Heron-D only)
| /ex       Enclosure specific commands.                      (Heron-B/C only)
|
| Certain commands are qualified with constraints of controller type/model
| support.  Please consult the qv_cli documentation for explanation of the
| controller-qualifiers.
|
| Type help <command> to get more details about a particular command.
| For more detail information see qv_cli's documentation. 
|
| //demo-host> 
exit 0

# The host object passes "focus"; the command is followed by an empty line.
$ qv_cli_sim //demo-host help
|
| Velq/Quvex CLI (version 2.00.08.008)
|
|
| Commands  Description
| -------------------------------------------------------------------
| focus     Changes from one object to another.  For Interactive Mode Only!
| show      Displays information about controller(s), unit(s) and port(s).
| flush     Flush write cache data to units in the system.
| rescan    Rescan all empty ports for new unit(s) and disk(s).
| update    Update controller firmware from an image file.
| commit    Commit dirty DCB to storage on controller(s).     (Windows only)
| /cx       Controller specific commands.
| /cx/ux    Unit specific commands.
| /cx/px    Port specific commands.
| /cx/phyx  Phy specific commands.
| /cx/bbu   BBU specific commands.                               (Heron only)
| /cx/ex    Enclosure specific commands.                       (Heron-D only)
| /ex       Enclosure specific commands.                      (Heron-B/C only)
|
| Certain commands are qualified with constraints of controller type/model
| support.  Please consult the qv_cli documentation for explanation of the
| controller-qualifiers.
|
| Type help <command> to get more details about a particular command.
| For more detail information see qv_cli's documentation. 
|
|
exit 0

$ qv_cli_sim //demo-host help quit
|
|   quit
|     Synonyms: q exit
|
|
exit 0
