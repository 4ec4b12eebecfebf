# The sysfs form: a rescan that passes over a port of an exported mirror
# does not import the mirror, which comes without that drive: it names it,
# takes the drive it scanned in back out and tells the kernel of nothing;
# the next rescan imports the mirror whole and the kernel lists it again.
# Older (c0) and newer (c1) command set.
machine: ../../machines/rescan-no-split-sysfs.json

$ qv_cli_sim /c0/u0 remove quiet
| Removing /c0/u0 ... Done.
|
|
exit 0

$ qv_cli_sim /c1/u0 remove quiet
| Removing /c1/u0 ... Done.
|
|
exit 0

$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
exit 0

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot scan /c0/p1.
! (0x0E:0x00C1): Lark controller message not found
!
! Error: Cannot import the unit that /c0/p0 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
exit 0

$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
! Error: Cannot read /c1/p0.
! (0x03:0x010D): Invalid field in CDB 
!
! Error: Cannot import the unit that /c1/p1 carries: it came without a drive, which may be one passed over; a rescan that passes over nothing imports it.
!
exit 0

$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c1 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     NOT-PRESENT      -      -           -             -
| p1     NOT-PRESENT      -      -           -             -
| p2     OK               -      465.76 GB   976773168     QD010200041714      
| p3     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
exit 0

$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [/c0/u0].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u0].
| Found the following drive(s): [none].
|
exit 0

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim /c1 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               -      465.76 GB   976773168     QD010200041714      
| p3     NOT-PRESENT      -      -           -             -
|
exit 0

$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 1:0:0:0
exit 0
