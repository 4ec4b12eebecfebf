# The host object on the demo machine: its path is "//" and the short host
# name (the full name is taken too), the rest of the line goes to its verbs,
# and every verb reaches every controller at once.

$ qv_cli_sim //demo-host show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

# The old output style lists the controllers instead; the enclosure rows
# stay.
$ qv_cli_sim //demo-host.example.com show
env: QV_CLI_STYLE=old
| List of controllers
| -------------------
| Controller 0: QV-LK7508 (8)
| Controller 1: QV-HR4008 (8)
| Controller 2: QV-HR6024 (24)
| Controller 3: QV-OS8008i (8)
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

$ qv_cli_sim //demo-host show version ver
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0

# The path alone, a verb the host does not know, and "shutdown", which is
# only an old-style verb.
$ qv_cli_sim //demo-host
! Error: (CLI:043) Invalid shell command syntax.
!
!
exit 1

$ qv_cli_sim //demo-host bogus
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim //demo-host shutdown
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

# The alarm listing's word: the header comes first whatever it is; a help
# word prints the show help once and the words after it still run.
$ qv_cli_sim //demo-host show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c1   [Sun Dec 13 2026 22:16:00]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c1   [Sun Dec 13 2026 22:13:20]  INFO      (0x04:0x0001): Controller reset occurred
| c2   [Sun Dec 13 2026 22:40:00]  ERROR     (0x04:0x0002): Degraded unit: unit=3
| c2   [Sun Dec 13 2026 22:30:00]  INFO      (0x04:0x0001): Controller reset occurred
| c3   [Sun Dec 13 2026 22:48:40]  INFO      (0x04:0x000B): Rebuild started: unit=1
| c3   [Sun Dec 13 2026 22:46:40]  INFO      (0x04:0x0033): Migration started: unit=0
|
exit 0

$ qv_cli_sim //demo-host show alarms ? ver
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
|
|   show          
|   show ver      
|   show alarms   
|   show diag     
|   show rebuild                                              (Heron series)
|   show verify                                               (Heron series)
|   show selftest                                             (Heron series)
|
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0

$ qv_cli_sim //demo-host show alarms backwards
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
! Error: (CLI:056) Invalid argument to the show command.
!
!
exit 1

# Flush reaches every unit but the spares (c0/u3, c2/u5).
$ qv_cli_sim //demo-host flush
| Flushing write-cache on unit /c0/u0 ...Done.
| Flushing write-cache on unit /c0/u1 ...Done.
| Flushing write-cache on unit /c0/u2 ...Done.
| Flushing write-cache on unit /c1/u0 ...Done.
| Flushing write-cache on unit /c1/u1 ...Done.
| Flushing write-cache on unit /c1/u2 ...Done.
| Flushing write-cache on unit /c2/u0 ...Done.
| Flushing write-cache on unit /c2/u1 ...Done.
| Flushing write-cache on unit /c2/u2 ...Done.
| Flushing write-cache on unit /c2/u3 ...Done.
| Flushing write-cache on unit /c2/u4 ...Done.
| Flushing write-cache on unit /c2/u6 ...Done.
| Flushing write-cache on unit /c2/u7 ...Done.
| Flushing write-cache on unit /c3/u0 ...Done.
| Flushing write-cache on unit /c3/u1 ...Done.
|
exit 0

$ qv_cli_sim //demo-host flush help extra
|
|   flush      
|
|
exit 0

# Per-controller flushing is the controller's own command.
$ qv_cli_sim //demo-host flush c0
! Error: (CLI:091) Invalid flush command.
!
!
exit 1

$ qv_cli_sim //demo-host commit
| Committing transactions on controller /c0 ...Done.
|
| Committing transactions on controller /c1 ...Done.
|
| Committing transactions on controller /c2 ...Done.
|
| Committing transactions on controller /c3 ...Done.
|
|
exit 0

$ qv_cli_sim //demo-host commit c0
! Error: (CLI:093) Invalid commit command.
!
!
exit 1

# Help after noscan ends the command before anything is rescanned.
$ qv_cli_sim //demo-host rescan noscan help
|
|   rescan [noscan]
|
|
exit 0

$ qv_cli_sim //demo-host rescan noscan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c2/p22].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim //demo-host rescan c1
! Error: (CLI:089) Invalid rescan command.
!
!
exit 1

$ qv_cli_sim //demo-host update
! Error: (CLI:092) Invalid update command.
!
!
exit 1

$ qv_cli_sim //demo-host update force
! Error: (CLI:092) Invalid update command.
!
!
exit 1

$ qv_cli_sim //demo-host update ?
|
|   update fw=filename_with_path [force]                  (Heron series)
|
|
exit 0

# The old-style set words through the host path, with their effect in the
# next command, and the end of line the host adds.
$ qv_cli_sim //demo-host set autoverify c1 u0 off
| Setting AutoVerify Policy on /c1/u0 to off ... Done.
|
|
exit 0

$ qv_cli_sim /c1/u0 show autoverify
| /c1/u0 Auto Verify Policy = off       
|
exit 0

$ qv_cli_sim //demo-host set ?
|
|   set rebuild c<c> <1..5> 
|   set cache c<c> u<u> on|off
|   set verify  c<c> <1..5>                (Note: Heron series)
|   set autoverify c<c> u<u> on|off        (Note: Heron series)
|   set overwriteECC c<c> u<u> on|off      (Note: Heron series)
|
|
|
exit 0

# "help" is no set item: only "?" asks for help there.
$ qv_cli_sim //demo-host set help
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim //demo-host ? commit
|
|   commit                        (Windows only) (Also known as shutdown)
|
|
exit 0
