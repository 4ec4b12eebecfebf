# A rescan passes over a port whose scan the firmware refuses and names it on
# standard error with the refusal. A drive there may belong to a unit on the
# other ports, so the rescan imports nothing of that controller, says so, and
# takes the drives it scanned in back out. On c0 and c2 the scan of port 2 is
# refused once: the next rescan imports the mirror whole and finds both blank
# drives. On c1 and c3 every scan from port 5 on is refused for good: every
# rescan after still succeeds and names those ports, and the drives stay out
# of their ports rather than look free.
machine: rescan-scan-refused.json

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c0/p2.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot import the units of /c0: a rescan imports them once every port and unit can be read.
!
! Error: Cannot scan /c1/p5.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p6.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p7.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot import the units of /c1: a rescan imports them once every port and unit can be read.
!
! Error: Cannot scan /c2/p2.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the units of /c2: a rescan imports them once every port and unit can be read.
!
! Error: Cannot scan /c3/p5.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the units of /c3: a rescan imports them once every port and unit can be read.
!
exit 0
$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [/c0/p2, /c0/p5].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [/c2/u1].
| Found the following drive(s): [/c2/p2, /c2/p5].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c1/p2.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p3.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p4.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p5.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p6.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p7.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c3/p2.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot scan /c3/p3.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot scan /c3/p4.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot scan /c3/p5.
! (0x03:0x010D): Invalid field in CDB 
!
exit 0
$ qv_cli_sim /c1 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD010000041700      
| p1     OK               u0     232.88 GB   488397168     QD010100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c3 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD030000041700      
| p1     OK               u0     465.76 GB   976773168     QD030100041707      
| p2     NOT-PRESENT      -      -           -             -
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
|
exit 0
