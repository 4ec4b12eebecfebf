# Listings whose reads fail with an I/O error, one in each run: the row or
# line keeps the field unread ("-", or "Unknown" for a unit membership that
# cannot be read), never the value the read looked for, and the listing says
# the object it could not read on standard error and ends with status 1. A
# member of u0 is no free drive (c0, c1), a verify has its percent (c1), a
# unit's listing keeps its Fastmend line when its support cannot be read (c1/u0), a
# drive has its size and sits in its enclosure slot (c2), a fan has its
# status (c2/e0).
machine: read-fails.json


$ qv_cli_sim /c0 show all
| /c0 Driver Version = 1.26.02.002
| /c0 Model = QV-LK7508
| /c0 Available Memory = 32MB
| /c0 Firmware Version = FE7X 1.05.00.068
| /c0 Bios Version = BE7X 1.08.00.048
| /c0 Boot Loader Version = ME7X 1.01.00.040
| /c0 Serial Number = LK2407310000
| /c0 PCB Version = Rev5
| /c0 PCHIP Version = 1.30-66
| /c0 ACHIP Version = 1.1
| /c0 Total Optimal Units = 0
| /c0 Not Optimal Units = 1 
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
! (0x09:0x0005): Input/output error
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
! (0x09:0x0005): Input/output error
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
! Error: Cannot read /c1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c1 show all
| /c1 Driver Version = 3.00.04.070
| /c1 Model = QV-HR6024
| /c1 Available Memory = 448MB
| /c1 Firmware Version = FH6X 3.08.02.007
| /c1 Bios Version = BH6X 3.08.00.004
| /c1 Boot Loader Version = MH6X 3.08.00.001
| /c1 Serial Number = H72407310001
| /c1 PCB Version = Rev 041
| /c1 PCHIP Version = 2.00
| /c1 ACHIP Version = 4.12
| /c1 Number of Ports = 24
| /c1 Number of Drives = 4
| /c1 Number of Units = 1
| /c1 Total Optimal Units = 1
| /c1 Not Optimal Units = 0 
| /c1 JBOD Export Policy = off
| /c1 Disk Spinup Policy = 1
| /c1 Spinup Stagger Time Policy (sec) = 2
| /c1 Auto-Carving Policy = off
| /c1 Auto-Carving Size = 2048 GB
| /c1 Auto-Rebuild Policy = on
| /c1 Controller Bus Type = PCIX
| /c1 Controller Bus Width = 64 bits
| /c1 Controller Bus Speed = 133 Mhz
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    VERIFYING      -       -       64K     931.523   ON     OFF    
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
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
! Error: Cannot read /c1/u0.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SAS   0   -            QV-SATA2 500GB      
| p1    OK             u0   -         SAS   -   /c2/e0/slt0  QV-SATA2 500GB      
|
! Error: Cannot read /c2/p1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c2 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SAS   0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SAS   -   -            QV-SATA2 500GB      
|
! Error: Cannot read /c2/p1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c2/e0 show all
| /c2/e0 Vendor = QUVEX   
| /c2/e0 Product ID = QV-SES          
| /c2/e0 Product Revision = 0100
|
| Encl        Status      
| ---------------------------
| /c2/e0      OK          
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
| fan1        -               -       3      2500    Off     
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c2/p1        Off           
| slot1     NO-DEVICE       -             Off           
|
! Error: Cannot read /c2/e0/fan1.
! (0x09:0x0005): Input/output error
!
exit 1
