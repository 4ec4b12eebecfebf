# Marks and warnings in the detail table: a unit the operating system does
# not know yet (flag bit 2 clear) has "*" after its status, also when the
# status fills the column; a member that is OK on a drive reporting trouble
# shows WARNING; a unit with two volumes lists both. A unit without volumes
# fails its volume list after the lines already printed, which stay on
# standard output while the error goes to standard error. Odd values: a
# 20-character name fills its column but one blank, and a name record of 21
# characters without its terminating zero shows its first 20; a mixed Holdfast triple
# and a Fastmend value of 2 read "unknown"; a controller at capability level
# 35 has neither Fastmend nor write DPO, and its full listing leaves Fastmend out.
machine: odd-units.json

$ qv_cli_sim /c0/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-5    OK*            -       -       -     64K     931.523   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      WARNING        -       -       p1    -       465.762   
| u0-2     DISK      OK             -       -       p2    -       465.762   
| u0/v0    Volume    -              -       -       -     -       931.523   
|
exit 0

$ qv_cli_sim /c0/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-5    MIGRATE-PAUSED*-       10%     -     64K     931.523   
| u1-0     DISK      OK             -       -       p3    -       465.762   
| u1-1     DISK      OK             -       -       p4    -       465.762   
| u1-2     DISK      OK             -       -       p5    -       465.762   
| u1/v0    Volume    -              -       -       -     -       931.523   
|
exit 0

$ qv_cli_sim /c0/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       RAID-5    OK             -       -       -     64K     931.523   
| u3-0     DISK      OK             -       -       p8    -       465.762   
| u3-1     DISK      OK             -       -       p9    -       465.762   
| u3-2     DISK      OK             -       -       p10   -       465.762   
| u3/v0    Volume    -              -       -       -     -       100       
| u3/v1    Volume    -              -       -       -     -       200       
|
exit 0

$ qv_cli_sim /c0/u2 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u2       RAID-1    OK             -       -       -     -       465.762   
| u2-0     DISK      OK             -       -       p6    -       465.762   
| u2-1     DISK      OK             -       -       p7    -       465.762   
! (0x0B:0x006B): Unit has no luns
!
!
exit 1

$ qv_cli_sim /c0/u2 show status
| /c0/u2 status = OK
|
exit 0

$ qv_cli_sim /c0/u3 show name serial holdfast fastmend
| /c0/u3 name = ABCDEFGHIJ0123456789 
| /c0/u3 serial number = SN-ODD-0003          
| /c0/u3 Holdfast Policy = unknown     
| /c0/u3 Fastmend setting = unknown
|
exit 0

$ qv_cli_sim /c0/u4 show fastmend name
| /c0/u4 Fastmend setting = disable
| /c0/u4 name = name-of-21-character 
|
exit 0

$ qv_cli_sim /c1/u0 show fastmend writedpo
| Fastmend is not supported.
| Write DPO is not supported.
|
exit 0

$ qv_cli_sim /c1/u0 show all
| /c1/u0 status = OK
| /c1/u0 is not rebuilding, its current state is OK
| /c1/u0 is not verifying, its current state is OK
| /c1/u0 is initialized.
| /c1/u0 Cache State = on        
| /c1/u0 volume(s) = 1
| /c1/u0 name =                      
| /c1/u0 serial number = QU010000093100       
| /c1/u0 Ignore ECC policy = off       
| /c1/u0 Auto Verify Policy = off       
| /c1/u0 Holdfast Policy = balance     
| /c1/u0 Command Queuing Policy = on        
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-5    OK             -       -       -     64K     931.523   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      OK             -       -       p1    -       465.762   
| u0-2     DISK      OK             -       -       p2    -       465.762   
| u0/v0    Volume    -              -       -       -     -       931.523   
|
exit 0
