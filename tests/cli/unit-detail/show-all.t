# show all on each family: the attribute lines each family and unit type
# has, then the detail table. Family 3 lists the status and cache lines
# only; family 4 adds volumes, name, serial, ignore-ECC (redundant types)
# and auto-verify; families 6 and 8 add Holdfast and queuing, Fastmend
# where the controller supports it, and the parity of a RAID-6. "all"
# counts anywhere in the line.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0/u1 show all
| /c0/u1 status = DEGRADED
| /c0/u1 is not rebuilding, its current state is DEGRADED
| /c0/u1 is not verifying, its current state is DEGRADED
| /c0/u1 is not initializing. Its current state is DEGRADED
| /c0/u1 Cache State = on        
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-1    DEGRADED       -       -       -     -       232.886   
| u1-0     DISK      OK             -       -       p4    -       232.885   
| u1-1     DISK      DEGRADED       -       -       -     -       0         
|
exit 0

$ qv_cli_sim /c1/u0 show all
| /c1/u0 status = VERIFYING
| /c1/u0 is not rebuilding, its current state is VERIFYING
| /c1/u0 is verifying with percent completion = 25%
| /c1/u0 is initialized.
| /c1/u0 Cache State = on        
| /c1/u0 volume(s) = 1
| /c1/u0 name =                      
| /c1/u0 serial number = QU010000093100       
| /c1/u0 Ignore ECC policy = off       
| /c1/u0 Auto Verify Policy = on        
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-5    VERIFYING      -       25%     -     64K     1397.29   
| u0-0     DISK      OK             -       -       p0    -       465.762   
| u0-1     DISK      OK             -       -       p1    -       465.762   
| u0-2     DISK      OK             -       -       p2    -       465.762   
| u0-3     DISK      OK             -       -       p3    -       465.762   
|
exit 0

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

$ qv_cli_sim /c2/u7 show all
| /c2/u7 status = INOPERABLE
| /c2/u7 is not rebuilding, its current state is INOPERABLE
| /c2/u7 is not verifying, its current state is INOPERABLE
| /c2/u7 is initialized.
| /c2/u7 Cache State = on        
| /c2/u7 volume(s) = 1
| /c2/u7 name =                      
| /c2/u7 serial number = QU020700093177       
| /c2/u7 Auto Verify Policy = off       
| /c2/u7 Holdfast Policy = balance     
| /c2/u7 Command Queuing Policy = on        
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u7       RAID-0    INOPERABLE     -       -       -     64K     1863.03   
| u7-0     DISK      OK             -       -       p21   -       931.513   
| u7-1     DISK      OK             -       -       -     -       0         
| u7/v0    Volume    -              -       -       -     -       1863.03   
|
exit 0

$ qv_cli_sim /c2/u5 show all
| /c2/u5 status = OK
| /c2/u5 is not rebuilding, its current state is OK
| /c2/u5 is not verifying, its current state is OK
| /c2/u5 is initialized.
| /c2/u5 Cache State = on        
| /c2/u5 volume(s) = 0
| /c2/u5 name =                      
| /c2/u5 serial number = QU020500093155       
| /c2/u5 Auto Verify Policy = off       
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u5       SPARE     OK             -       -       p19   -       931.513   
|
exit 0

$ qv_cli_sim /c3/u1 show all
| /c3/u1 status = REBUILDING
| /c3/u1 is rebuilding with percent completion = 20%(A)
| /c3/u1 is not verifying, its current state is REBUILDING
| /c3/u1 is initialized.
| /c3/u1 Cache State = on        
| /c3/u1 volume(s) = 1
| /c3/u1 name =                      
| /c3/u1 serial number = QU030100093111       
| /c3/u1 Ignore ECC policy = off       
| /c3/u1 Auto Verify Policy = off       
| /c3/u1 Holdfast Policy = balance     
| /c3/u1 Command Queuing Policy = on        
| /c3/u1 Fastmend setting = all
| /c3/u1 Parity Number = 2         
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-6    REBUILDING     20%(A)  -       -     64K     838.19    
| u1-0     DISK      OK             -       -       p3    -       279.397   
| u1-1     DISK      OK             -       -       p4    -       279.397   
| u1-2     DISK      OK             -       -       p5    -       279.397   
| u1-3     DISK      OK             -       -       p6    -       279.397   
| u1-4     DISK      DEGRADED       -       -       p7    -       279.397   
| u1/v0    Volume    -              -       -       -     -       838.19    
|
exit 0

$ qv_cli_sim /c1/u2 show status allx
| /c1/u2 status = OK
| /c1/u2 is not rebuilding, its current state is OK
| /c1/u2 is not verifying, its current state is OK
| /c1/u2 is initialized.
| /c1/u2 Cache State = on        
| /c1/u2 volume(s) = 1
| /c1/u2 name =                      
| /c1/u2 serial number = QU010200093122       
| /c1/u2 Auto Verify Policy = off       
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u2       JBOD      OK             -       -       p6    -       465.762   
|
exit 0
