# An enclosure whose protocol cannot be read while it is built is listed
# with its counts unread and its error said on standard error as a failed
# read (status 1), and a command on it ends with that error; its controller, the controller's units and drives, and
# every other enclosure still answer. The machine's faults fire in the
# first run for the listing objects of /c0/e0 and e0, in the second and
# third for c0's own /c0/e0.
machine: ../../machines/enclosure-protocol-fails.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-OS8008i   2         2        1       0       3       2      -        
| c1    QV-HR6024    2         2        1       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c0/e0        -      -       -     -        -        
| /c0/e2        1      1       1     0        0        
| e0            -      -       -     -        -        
|
! Error: Cannot read /c0/e0.
! (0x03:0x010A): Logical unit not present 
!
! Error: Cannot read /c1/e0.
! (0x03:0x010A): Logical unit not present 
!
exit 1

$ qv_cli_sim /c0/e0 show
! (0x03:0x010A): Logical unit not present 
!
!
exit 1

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
|
exit 0

$ qv_cli_sim /c1/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-1    OK             -       -       -     -       465.762   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      OK             -       -       p1    -       465.762   
| u0/v0    Volume    -              -       -       -     -       465.762   
|
exit 0

$ qv_cli_sim /c0/e0 show fans
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      2500    Off     
|
exit 0

