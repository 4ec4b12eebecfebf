# A tour of qv_cli on the demo machine, part 4: units.
#
# A unit (a RAID array, a single drive, a spare) is named /cN/uM. Its show
# lists its members; "show all" adds its attributes; single attributes can
# be asked for by name.

# c2's RAID-50 rebuilds one of its two RAID-5 subunits.
$ qv_cli_sim /c2/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-50   REBUILDING     71%     -       -     -       3726.05   
| u1-0     RAID-5    OK             -       -       -     64K     -         
| u1-0-0   DISK      OK             -       -       p6    -       931.513   
| u1-0-1   DISK      OK             -       -       p7    -       931.513   
| u1-0-2   DISK      OK             -       -       p8    -       931.513   
| u1-1     RAID-5    REBUILDING     42%     -       -     64K     -         
| u1-1-0   DISK      OK             -       -       p9    -       931.513   
| u1-1-1   DISK      OK             -       -       p10   -       931.513   
| u1-1-2   DISK      DEGRADED       -       -       p11   -       931.513   
| u1/v0    Volume    -              -       -       -     -       3726.05   
|
exit 0

# The RAID-6 of c2 with every attribute.
$ qv_cli_sim /c2/u0 show all
| /c2/u0 status = OK
| /c2/u0 is not rebuilding, its current state is OK
| /c2/u0 is not verifying, its current state is OK
| /c2/u0 is initialized.
| /c2/u0 Cache State = on        
| /c2/u0 volume(s) = 1
| /c2/u0 name = archive              
| /c2/u0 serial number = QU020000093100       
| /c2/u0 Ignore ECC policy = off       
| /c2/u0 Auto Verify Policy = off       
| /c2/u0 Holdfast Policy = balance     
| /c2/u0 Command Queuing Policy = on        
| /c2/u0 Fastmend setting = all
| /c2/u0 Parity Number = 2         
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-6    OK             -       -       -     64K     3726.05   
| u0-0     DISK      OK             -       -       p0    -       931.513   
| u0-1     DISK      OK             -       -       p1    -       931.513   
| u0-2     DISK      OK             -       -       p2    -       931.513   
| u0-3     DISK      OK             -       -       p3    -       931.513   
| u0-4     DISK      OK             -       -       p4    -       931.513   
| u0-5     DISK      OK             -       -       p5    -       931.513   
| u0/v0    Volume    -              -       -       -     -       3726.05   
|
exit 0

# Attributes by name.
$ qv_cli_sim /c1/u1 show name cache autoverify status
| /c1/u1 name = boot mirror          
| /c1/u1 Cache State = off       
| /c1/u1 Auto Verify Policy = off       
| /c1/u1 status = OK
|
exit 0

# Unit policies, each followed by the show that proves it: the write cache,
# the automatic verify, its name, ignoring ECC errors during a rebuild, the
# command-queuing policy, the holdfast policy and identification.
$ qv_cli_sim /c1/u1 set cache=on
| Setting Write Cache Policy on /c1/u1 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c1/u1 set autoverify=on
| Setting Auto-Verify Policy on /c1/u1 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c1/u1 set name=mirror01
| Naming unit /c1/u1 to [mirror01] ... Done.
|
exit 0
$ qv_cli_sim /c1/u1 show name cache autoverify
| /c1/u1 name = mirror01             
| /c1/u1 Cache State = on        
| /c1/u1 Auto Verify Policy = on        
|
exit 0
$ qv_cli_sim /c2/u0 set ignoreecc=on
| Setting Ignore ECC Policy on /c2/u0 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2/u0 set qpolicy=off
| Setting Command Queuing Policy for unit /c2/u0 to [off] ... Done.
|
exit 0
$ qv_cli_sim /c2/u0 set holdfast=perform quiet
| Setting Command Holdfast Policy for unit /c2/u0 to [perform] ... Done.
|
exit 0
$ qv_cli_sim /c2/u0 set identify=on
| Sending Identify request for unit /c2/u0 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2/u0 show ignoreecc qpolicy holdfast identify
| /c2/u0 Ignore ECC policy = on        
| /c2/u0 Command Queuing Policy = off       
| /c2/u0 Holdfast Policy = performance 
| /c2/u0 Identify status = on
|
exit 0

# Fastmend decides which writes to a unit are recorded to shorten a rebuild.
$ qv_cli_sim /c2/u0 set fastmend=rebuild
| Setting Fastmend policy on /c2/u0 to [rebuild] ... Done.
|
exit 0
$ qv_cli_sim /c2/u0 show fastmend
| /c2/u0 Fastmend setting = rebuild
|
exit 0

# A verify reads the whole unit and checks its redundancy; the unit's status
# shows it running, until it is stopped.
$ qv_cli_sim /c2/u4 start verify
| Sending start verify message to /c2/u4 ... Done.
|
exit 0
$ qv_cli_sim /c2/u4 show verifystatus
| /c2/u4 is verifying with percent completion = 2%
|
exit 0
$ qv_cli_sim /c2/u4 stop verify
| Stopped verify on /c2/u4
|
exit 0
$ qv_cli_sim /c2/u4 show verifystatus
| /c2/u4 is not verifying, its current state is OK
|
exit 0

# The older family can pause a rebuild and resume it; a paused rebuild still
# reads as rebuilding, and stands where it is until it is resumed (the demo's
# tasks move on 2 % each run).
$ qv_cli_sim /c0/u0 pause rebuild
| Sending rebuild pause request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 show rebuildstatus
| /c0/u0 is rebuilding with percent completion = 94%
|
exit 0
$ qv_cli_sim /c0/u0 resume rebuild
| Sending rebuild resume request to /c0/u0 ... Done.
|
exit 0
$ qv_cli_sim /c0/u0 show rebuildstatus
| /c0/u0 is rebuilding with percent completion = 95%
|
exit 0

# Deleting a unit destroys it and frees its drives. "quiet" answers the
# question that would ask to be sure. c2's spare is deleted, and its drive
# then takes the place of the missing member of c2's degraded RAID-10.
$ qv_cli_sim /c2/u5 del quiet
| Deleting unit c2/u5 ...Done.
|
|
exit 0
$ qv_cli_sim /c2/u3 start rebuild disk=19
| Sending rebuild start request to /c2/u3 on 1 disk(s) [19] ... Done.
|
|
exit 0
$ qv_cli_sim /c2/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       RAID-10   REBUILDING     51%     -       -     64K     1863.03   
| u3-0     RAID-1    OK             -       -       -     -       -         
| u3-0-0   DISK      OK             -       -       p15   -       931.513   
| u3-0-1   DISK      OK             -       -       p16   -       931.513   
| u3-1     RAID-1    REBUILDING     2%      -       -     -       -         
| u3-1-0   DISK      OK             -       -       p17   -       931.513   
| u3-1-1   DISK      DEGRADED       -       -       p19   -       931.513   
| u3/v0    Volume    -              -       -       -     -       1863.03   
|
exit 0

# Flushing one unit writes its cached data to its drives.
$ qv_cli_sim /c1/u0 flush
| Flushing write-cache on unit /c1/u0 ...Done.
|
exit 0

# Removing a unit takes it from the system but leaves it on its drives: a
# rescan finds it again.
$ qv_cli_sim /c1/u2 remove quiet
| Removing /c1/u2 ... Done.
|
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       82%     64K     1397.29   ON     ON     
| u1    RAID-1    OK             -       -       -       465.762   ON     ON     
|
exit 0
$ qv_cli_sim /c1 rescan
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [/c1/u2].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       86%     64K     1397.29   ON     ON     
| u1    RAID-1    OK             -       -       -       465.762   ON     ON     
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
|
exit 0
