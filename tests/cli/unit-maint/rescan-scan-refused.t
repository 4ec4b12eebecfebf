# A rescan passes over a port whose scan the firmware refuses and names it on
# standard error with the refusal, and imports every unit that comes whole
# from the other ports. On c0 and c2 the scan of port 2 is refused once: the
# first rescan imports the mirror of p3 and p4 and finds the blank drive of
# p5, the next finds the blank drive of p2. On c1 and c3 every scan from
# port 5 on is refused for good: the first rescan still imports the mirror
# and finds p2, and every rescan after still succeeds and names those ports.
machine: rescan-scan-refused.json

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [/c0/p5].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u1].
| Found the following drive(s): [/c1/p2].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [/c2/u1].
| Found the following drive(s): [/c2/p5].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [/c3/u1].
| Found the following drive(s): [/c3/p2].
|
! Error: Cannot scan /c0/p2.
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
! Error: Cannot scan /c2/p2.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot scan /c3/p5.
! (0x03:0x010D): Invalid field in CDB 
!
exit 0
$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c0/p2].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c2/p2].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c1/p5.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p6.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot scan /c1/p7.
! (0x0E:0x00C1): Lark controller message not found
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
| p2     OK               -      232.88 GB   488397168     QD010200041714      
| p3     OK               u1     232.88 GB   488397168     QD010300041721      
| p4     OK               u1     232.88 GB   488397168     QD010400041728      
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
| p2     OK               -      465.76 GB   976773168     QD030200041714      
| p3     OK               u1     465.76 GB   976773168     QD030300041721      
| p4     OK               u1     465.76 GB   976773168     QD030400041728      
| p5     NOT-PRESENT      -      -           -             -
|
exit 0
