# The capture switch, the number of events with its bounds, and the mode,
# each read back with show capture. The demo controllers start disabled,
# stopped, capturing until full. Nothing here is written to the log.

$ qv_cli_sim /c1 show capture
| Advanced Event Capture settings:
|   State = Disabled
|   Control = Stopped
|   Mode = capture until full
|   #events to capture = 0
|
exit 0

# No number, and 1024 typed, both send the controller's default code; it
# reads back as 1024 events.
$ qv_cli_sim /c1 set capture=enable
| Setting event capture on /c1 to [enable], #events=default ... Done.
|
exit 0

$ qv_cli_sim /c1 set capture=enable numevents=1024
| Setting event capture on /c1 to [enable], #events=default ... Done.
|
exit 0

$ qv_cli_sim /c1 show capturemode
| Advanced Event Capture settings:
|   State = Enabled
|   Control = Stopped
|   Mode = capture until full
|   #events to capture = 1024
|
exit 0

# The last number word wins, in either spelling; other words are passed over.
$ qv_cli_sim /c1 set capture=enable numevents=2000 extra numevent=1000000
| Setting event capture on /c1 to [enable], #events to [1000000] ... Done.
|
exit 0

# Out of range: reported on standard output, nothing changes, no error. A
# number beyond the int range is out of range too, not wrapped.
$ qv_cli_sim /c1 set capture=enable numevents=1023
| Setting event capture on /c1 to [enable]...
| Number of events to capture exceeded allowable range.
| Setting of event capture aborted.
|
exit 0

$ qv_cli_sim /c1 set capture=enable numevents=1000001
| Setting event capture on /c1 to [enable]...
| Number of events to capture exceeded allowable range.
| Setting of event capture aborted.
|
exit 0

$ qv_cli_sim /c1 set capture=enable numevents=4294968320
| Setting event capture on /c1 to [enable]...
| Number of events to capture exceeded allowable range.
| Setting of event capture aborted.
|
exit 0

$ qv_cli_sim /c1 set capture=enable numevents=many
| Setting event capture on /c1 to [enable]...
| Number of events to capture exceeded allowable range.
| Setting of event capture aborted.
|
exit 0

$ qv_cli_sim /c1 show capture
| Advanced Event Capture settings:
|   State = Enabled
|   Control = Stopped
|   Mode = capture until full
|   #events to capture = 1000000
|
exit 0

# Start, the mode, stop and disable on the other newer families.
$ qv_cli_sim /c2 set capture=start
| Setting event capture on /c2 to [start] ... Done.
|
exit 0

$ qv_cli_sim /c2 set capturemode=stopped
| Setting event capture mode on /c2 to [stopped] ... Done.
|
exit 0

$ qv_cli_sim /c2 set capture=enable numevents=4096
| Setting event capture on /c2 to [enable], #events to [4096] ... Done.
|
exit 0

$ qv_cli_sim /c2 show capture
| Advanced Event Capture settings:
|   State = Enabled
|   Control = Started
|   Mode = capture until stopped
|   #events to capture = 4096
|
exit 0

$ qv_cli_sim /c2 set capture=stop
| Setting event capture on /c2 to [stop] ... Done.
|
exit 0

$ qv_cli_sim /c2 set capture=disable
| Setting event capture on /c2 to [disable] ... Done.
|
exit 0

$ qv_cli_sim /c3 set capturemode=full
| Setting event capture mode on /c3 to [full] ... Done.
|
exit 0

$ qv_cli_sim /c2 show capture
| Advanced Event Capture settings:
|   State = Disabled
|   Control = Stopped
|   Mode = capture until stopped
|   #events to capture = 0
|
exit 0

# Values outside the lists are refused before anything is printed.
$ qv_cli_sim /c2 set capture=on
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim /c2 set capturemode=sometimes
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

# The older family has no event capture: every form is refused, the file
# save by the access interface.
$ qv_cli_sim /c0 set capture=enable
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set capture=bogus
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set capturemode=full
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 show capture
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 show capture=debug hostmask
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 get capture
! (0x0B:0x0002): Feature not supported
!
!
exit 1
