# A rescan names on standard error each port and unit it passes over because
# a read, a scan or a delete failed, with that step's error, and goes on; its
# report stays true and its exit status 0. The next rescan finds what the
# first passed over.
#
# c0 (older): the scan of port 2 is refused once. The mirror the drive in
# port 6 carries comes without its other drive, which may be the one passed
# over, so the first rescan exports it again, names it and takes the drive
# back out. The second rescan scans both in; the unit read of the drive in
# port 6 is refused once: the drive goes back out of its port rather than
# being listed as a free drive, so the third rescan, which passes over
# nothing, scans it in again and imports its mirror (degraded: its other
# drive is gone).
# c1 (newer): the scan of port 2 is refused once, so are the flags read of
# u1 and the delete of u2, which the controller flags as not in use. The
# second rescan deletes u2 and finds its drive free.
machine: rescan-passed-over.json

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c0/p2.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot import the unit that /c0/p6 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
! Error: Cannot read /c1/u1.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot delete /c1/u2.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot scan /c1/p2.
! (0x03:0x010D): Invalid field in CDB 
!
exit 0

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c0/p2].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c1/p2, /c1/p4].
|
! Error: Cannot read /c0/p6.
! (0x0E:0x00C1): Lark controller message not found
!
exit 0

$ qv_cli_sim rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u1].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c0 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
| u1    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
|
exit 0
