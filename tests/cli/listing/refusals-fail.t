# Listings whose read the firmware refuses with a code that means the
# command failed, one in each run: the refusal is no answer. The field shows
# unread ("-", or "Unknown" for a unit membership or unit status), never the
# value an empty or absent answer would give (a free drive, INOPERABLE,
# 0.00 MB, 0 ports, "Performance Monitor not supported."), no line is left
# out or run into the next, and the listing says the object it could not
# read on standard error and ends with status 1. The last two runs fail the
# monitor's state and configuration reads with an I/O error instead.
machine: refusals-fail.json

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     Unknown          -      232.88 GB   488397168     QD000000041700      
| p1     OK               -      232.88 GB   488397168     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
! Error: Cannot read /c0/p0.
! (0x0E:0x05C8): Out of heap memory
!
exit 1

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     Unknown          u0     232.88 GB   488397168     QD000000041700      
| p1     OK               -      232.88 GB   488397168     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
! Error: Cannot read /c0/u0.
! (0x0E:0x05C8): Out of heap memory
!
exit 1

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    DEGRADED       -       -       -       232.886   ON     -      
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     -           -             QD000000041700      
| p1     OK               -      232.88 GB   488397168     QD000100041707      
| p2     OK               -      232.88 GB   488397168     QD000200041714      
| p3     NOT-PRESENT      -      -           -             -
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
|
! Error: Cannot read /c0/p0.
! (0x0E:0x05C8): Out of heap memory
!
exit 1

$ qv_cli_sim /c0 show numports
| /c0 Number of Ports = -
|
! Error: Cannot read /c0.
! (0x0E:0x05C8): Out of heap memory
!
exit 1

$ qv_cli_sim /c1 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     Unknown          -      465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u0     465.76 GB   976773168     QD010200041714      
| p3     OK               -      465.76 GB   976773168     QD010300041721      
| p4     NOT-PRESENT      -      -           -             -
| p5     NOT-PRESENT      -      -           -             -
| p6     NOT-PRESENT      -      -           -             -
| p7     NOT-PRESENT      -      -           -             -
| p8     NOT-PRESENT      -      -           -             -
| p9     NOT-PRESENT      -      -           -             -
| p10    NOT-PRESENT      -      -           -             -
| p11    NOT-PRESENT      -      -           -             -
| p12    NOT-PRESENT      -      -           -             -
| p13    NOT-PRESENT      -      -           -             -
| p14    NOT-PRESENT      -      -           -             -
| p15    NOT-PRESENT      -      -           -             -
| p16    NOT-PRESENT      -      -           -             -
| p17    NOT-PRESENT      -      -           -             -
| p18    NOT-PRESENT      -      -           -             -
| p19    NOT-PRESENT      -      -           -             -
| p20    NOT-PRESENT      -      -           -             -
| p21    NOT-PRESENT      -      -           -             -
| p22    NOT-PRESENT      -      -           -             -
| p23    NOT-PRESENT      -      -           -             -
|
! Error: Cannot read /c1/p0.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim /c1/u0 show all
| /c1/u0 status = VERIFYING
| /c1/u0 is not rebuilding, its current state is VERIFYING
| /c1/u0 is verifying with percent completion = 40%
| /c1/u0 is initialized.
| /c1/u0 Cache State = -
| /c1/u0 volume(s) = 1
| /c1/u0 name =                      
| /c1/u0 serial number = QU010000093100       
| /c1/u0 Ignore ECC policy = off       
| /c1/u0 Auto Verify Policy = off       
| /c1/u0 Holdfast Policy = balance     
| /c1/u0 Command Queuing Policy = on        
| /c1/u0 Fastmend setting = all
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-5    VERIFYING      -       40%     -     64K     931.523   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      OK             -       -       p1    -       465.762   
| u0-2     DISK      OK             -       -       p2    -       465.762   
| u0/v0    Volume    -              -       -       -     -       931.523   
|
! Error: Cannot read /c1/u0.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim /c1/u0 show all
| /c1/u0 status = VERIFYING
| /c1/u0 is not rebuilding, its current state is VERIFYING
| /c1/u0 is verifying with percent completion = 40%
| /c1/u0 is initialized.
| /c1/u0 Cache State = on        
| /c1/u0 volume(s) = 1
| /c1/u0 name =                      
| /c1/u0 serial number = QU010000093100       
| /c1/u0 Ignore ECC policy = off       
| /c1/u0 Auto Verify Policy = off       
| /c1/u0 Holdfast Policy = balance     
| /c1/u0 Command Queuing Policy = on        
| /c1/u0 Fastmend setting = -
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-5    VERIFYING      -       40%     -     64K     931.523   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      OK             -       -       p1    -       465.762   
| u0-2     DISK      OK             -       -       p2    -       465.762   
| u0/v0    Volume    -              -       -       -     -       931.523   
|
! Error: Cannot read /c1/u0.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim /c2 show dpmstat
| Drive Performance Monitor Configuration for /c2 ...
| Performance Monitor: -
| Version: 1
| Max commands for averaging: 16
| Max latency commands to save: 8
| Requested data: Instantaneous Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     0       0       0.000        0         
| p1     OK               u0     0       0       0.000        0         
|
! Error: Cannot read /c2.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim /c2 show all
| /c2 Driver Version = 3.00.04.070
| /c2 Model = -
| /c2 Available Memory = 512MB
| /c2 Firmware Version = FO8X 4.06.00.004
| /c2 Bios Version = BO8X 4.05.00.002
| /c2 Boot Loader Version = MO8X 4.01.00.008
| /c2 Serial Number = O82407310002
| /c2 PCB Version = Rev 005
| /c2 PCHIP Version = 1.00
| /c2 ACHIP Version = 1.00
| /c2 Controller Phys = 8
| /c2 Connections = 2 of 128
| /c2 Drives = 2 of 2
| /c2 Units = 1 of 32
| /c2 Active Drives = 2 of 2
| /c2 Active Units = 1 of 24
| /c2 Max Drives Per Unit = 16
| /c2 Total Optimal Units = 1
| /c2 Not Optimal Units = 0 
| /c2 Disk Spinup Policy = 1
| /c2 Spinup Stagger Time Policy (sec) = 2
| /c2 Auto-Carving Policy = off
| /c2 Auto-Carving Size = 2048 GB
| /c2 Auto-Rebuild Policy = on
| /c2 Controller Bus Type = PCIe
| /c2 Controller Bus Width = 8 lanes
| /c2 Controller Bus Speed = 2.5 Gbps/lane
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SAS   0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SAS   -   /c2/e0/slt0  QV-SATA2 500GB      
|
! Error: Cannot read /c2.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim /c2 show dpmstat
| Drive Performance Monitor Configuration for /c2 ...
| Performance Monitor: -
| Version: 1
| Max commands for averaging: 16
| Max latency commands to save: 8
| Requested data: Instantaneous Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     0       0       0.000        0         
| p1     OK               u0     0       0       0.000        0         
|
! Error: Cannot read /c2.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c2 show dpmstat
| Drive Performance Monitor Configuration for /c2 ...
| Performance Monitor: OFF
| Version: -
| Capability: -
| Max commands for averaging: -
| Max latency commands to save: -
| Requested data: Instantaneous Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     0       0       0.000        0         
| p1     OK               u0     0       0       0.000        0         
|
! Error: Cannot read /c2.
! (0x09:0x0005): Input/output error
!
exit 1
