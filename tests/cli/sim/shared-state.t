# Runs on one state directory take turns command by command: an interactive
# session holds the state only while one of its commands runs, so a run in
# another terminal goes ahead while the session waits at its prompt, and
# each sees the other's change at its next command.

$ qv_cli_sim
< /c1 show stagger
| //demo-host> /c1 Spinup Stagger Time Policy (sec) = 2
|
| //demo-host> 
\
open

# While the session waits at its prompt, another run changes the setting.
$ qv_cli_sim /c1 set stagger=3
| Setting Spinup Stagger Time Policy on /c1 to [3] ... Done.
|
exit 0

# The session's next command sees it; its own change ...
$ session
< /c1 show stagger
< /c1 set stagger=5
| /c1 Spinup Stagger Time Policy (sec) = 3
|
| //demo-host> Setting Spinup Stagger Time Policy on /c1 to [5] ... Done.
|
| //demo-host> 
\
open

# ... is seen by the other run at once, the session still open.
$ qv_cli_sim /c1 show stagger
| /c1 Spinup Stagger Time Policy (sec) = 5
|
exit 0

$ session
< quit
exit 0
