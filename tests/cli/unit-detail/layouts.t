# The unit detail table in its three layouts on the demo machine: flat
# (RAID-0, 1, 5, 6: the members with their ports), nested (RAID-10 and
# RAID-50: subunits, then their members), and one line for single-drive
# units. Families 6 and 8 add a line per volume; family 8 heads the port
# column VPort; families 3 and 4 have no volume lines.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c1/u0 show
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

$ qv_cli_sim /c0/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       RAID-10   REBUILDING     75%     -       -     64K     465.772   
| u0-0     RAID-1    OK             -       -       -     -       -         
| u0-0-0   DISK      OK             -       -       p0    -       232.885   
| u0-0-1   DISK      OK             -       -       p1    -       232.885   
| u0-1     RAID-1    REBUILDING     50%     -       -     -       -         
| u0-1-0   DISK      OK             -       -       p2    -       232.885   
| u0-1-1   DISK      DEGRADED       -       -       p3    -       232.885   
|
exit 0

$ qv_cli_sim /c0/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-1    DEGRADED       -       -       -     -       232.886   
| u1-0     DISK      OK             -       -       p4    -       232.885   
| u1-1     DISK      DEGRADED       -       -       -     -       0         
|
exit 0

$ qv_cli_sim /c2/u1 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u1       RAID-50   REBUILDING     70%     -       -     -       3726.05   
| u1-0     RAID-5    OK             -       -       -     64K     -         
| u1-0-0   DISK      OK             -       -       p6    -       931.513   
| u1-0-1   DISK      OK             -       -       p7    -       931.513   
| u1-0-2   DISK      OK             -       -       p8    -       931.513   
| u1-1     RAID-5    REBUILDING     40%     -       -     64K     -         
| u1-1-0   DISK      OK             -       -       p9    -       931.513   
| u1-1-1   DISK      OK             -       -       p10   -       931.513   
| u1-1-2   DISK      DEGRADED       -       -       p11   -       931.513   
| u1/v0    Volume    -              -       -       -     -       3726.05   
|
exit 0

$ qv_cli_sim /c2/u3 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u3       RAID-10   DEGRADED       -       -       -     64K     1863.03   
| u3-0     RAID-1    OK             -       -       -     -       -         
| u3-0-0   DISK      OK             -       -       p15   -       931.513   
| u3-0-1   DISK      OK             -       -       p16   -       931.513   
| u3-1     RAID-1    DEGRADED       -       -       -     -       -         
| u3-1-0   DISK      OK             -       -       p17   -       931.513   
| u3-1-1   DISK      DEGRADED       -       -       -     -       0         
| u3/v0    Volume    -              -       -       -     -       1863.03   
|
exit 0

$ qv_cli_sim /c2/u4 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u4       SINGLE    OK             -       -       p18   -       931.513   
|
exit 0

$ qv_cli_sim /c2/u5 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u5       SPARE     OK             -       -       p19   -       931.513   
|
exit 0

$ qv_cli_sim /c2/u6 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u6       JBOD      OK             -       -       p20   -       931.513   
|
exit 0

$ qv_cli_sim /c2/u7 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
| ------------------------------------------------------------------------
| u7       RAID-0    INOPERABLE     -       -       -     64K     1863.03   
| u7-0     DISK      OK             -       -       p21   -       931.513   
| u7-1     DISK      OK             -       -       -     -       0         
| u7/v0    Volume    -              -       -       -     -       1863.03   
|
exit 0

$ qv_cli_sim /c3/u1 show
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

$ qv_cli_sim /c3/u0 show
|
| Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
| ------------------------------------------------------------------------
| u0       Migrator  MIGRATING      -       30%     -     -       -         
|
| su0      RAID-1    OK             -       -       -     -       279.397   
| su0-0    DISK      OK             -       -       p0    -       279.397   
| su0-1    DISK      OK             -       -       p1    -       279.397   
| su0/v0   Volume    -              -       -       -     -       279.397   
|
| du0      RAID-5    OK             -       -       -     64K     558.794   
| du0-0    DISK      OK             -       -       p0    -       279.397   
| du0-1    DISK      OK             -       -       p1    -       279.397   
| du0-2    DISK      OK             -       -       p2    -       279.397   
| du0/v0   Volume    -              -       -       -     -       N/A       
|
exit 0

