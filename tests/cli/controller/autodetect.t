# Drive auto-detection per port list, on a controller whose ports 0, 1 and 4
# to 7 are empty.
machine: autodetect.json

$ qv_cli_sim /c0 set autodetect=off disk=0-3
| Setting Auto-Detect on /c0 to [off] for port [0,1] and for disk [2,3]... Done.
|
exit 0

$ qv_cli_sim /c0 set autodetect=on disk=3:2
| Setting Auto-Detect on /c0 to [on] for disk [2,3]... Done.
|
exit 0

$ qv_cli_sim /c0 set autodetect=on disk=5:7
| Setting Auto-Detect on /c0 to [on] for port [5,7]... Done.
|
exit 0

$ qv_cli_sim /c0 set autodetect=on disk=all
| Setting Auto-Detect on /c0 to [on] for all disks/ports... Done.
|
exit 0

# Refused before anything is printed: no list, a bad value, the older family.
$ qv_cli_sim /c0 set autodetect=on
! Error: (CLI:031) Invalid controller command.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=maybe disk=0
! Error: (CLI:031) Invalid controller command.
!
!
exit 1

$ qv_cli_sim /c1 set autodetect=on disk=0
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

# Refused after the setting line, before anything is sent.
$ qv_cli_sim /c0 set autodetect=on ports=0
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:031) Invalid controller command.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=on disk=1-
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:141) Invalid port or drive ID specified.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=on disk=1::2
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:141) Invalid port or drive ID specified.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=on disk=x1
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:141) Invalid port or drive ID specified.
!
!
exit 1

# A port number beyond the controller's ports (or 127) is refused before a
# range is expanded.
$ qv_cli_sim /c0 set autodetect=on disk=8
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:141) Invalid port or drive ID specified.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=on disk=0-4000000000
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:141) Invalid port or drive ID specified.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=on disk=129
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:141) Invalid port or drive ID specified.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=on disk=1:1
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=on disk=0-2:2
| Setting Auto-Detect on /c0 to [on] ...Failed.
! Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.
!
!
exit 1
