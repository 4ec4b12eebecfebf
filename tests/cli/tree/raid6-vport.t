# A family-8 controller: RAID-6 compound statuses and their averaged
# progress texts, and the virtual-port layout, whose controller tables leave
# out the ports without a drive.
machine: raid6-vport.json

# u0: members rebuilding at 20 % (running) and 40 % (paused) average to 30%(A);
# u1: one member rebuilding (paused) and one degraded: DEGRADED-RBLD, 50%(P).
# Ports 8 to 11 hold no drive and have no row.
$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    REBUILDING     30%(A)  -       64K     931.523   ON     OFF    
| u1    RAID-6    DEGRADED-RBLD  50%(P)  -       64K     931.523   ON     OFF    
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
| p7    DEGRADED       u1   465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0

# The port's own table lists an empty port, with dashes; a port beyond the count does not exist.
$ qv_cli_sim info c0 p9
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p9    NOT-PRESENT    -    -         -     -   -            -
|
exit 0
$ qv_cli_sim info c0 p12
! Error: (CLI:009) Invalid port specified.
!
!
exit 1

# The paged table's header reads "Port" and has two blanks after "Phy"; with
# 7 lines a page it pauses once, an empty answer goes on and "q" stops.
$ qv_cli_sim /c0 show drivestatus pause lines=7
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
|
| <CR> to continue, q to quit...
| p7    DEGRADED       u1   465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0
$ qv_cli_sim /c0 show drivestatus pause lines=7
< q
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
|
| <CR> to continue, q to quit...
|
exit 0

# The paged table keeps its own header whatever the page length: the
# default 12, 0, a text that is no number and a negative length (the last
# three never pause). Only printed rows fill a page: the empty ports 8 to 11
# print none, so 12 a page never pauses and 5 a page pauses once, after p4.
$ qv_cli_sim /c0 show pause
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    REBUILDING     30%(A)  -       64K     931.523   ON     OFF    
| u1    RAID-6    DEGRADED-RBLD  50%(P)  -       64K     931.523   ON     OFF    
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
| p7    DEGRADED       u1   465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0
$ qv_cli_sim /c0 show pause lines=0
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    REBUILDING     30%(A)  -       64K     931.523   ON     OFF    
| u1    RAID-6    DEGRADED-RBLD  50%(P)  -       64K     931.523   ON     OFF    
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
| p7    DEGRADED       u1   465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0
$ qv_cli_sim /c0 show drivestatus pause lines=abc
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
| p7    DEGRADED       u1   465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0
$ qv_cli_sim /c0 show p lines=-3
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    REBUILDING     30%(A)  -       64K     931.523   ON     OFF    
| u1    RAID-6    DEGRADED-RBLD  50%(P)  -       64K     931.523   ON     OFF    
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
| p7    DEGRADED       u1   465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0
$ qv_cli_sim /c0 show pause lines=5
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-6    REBUILDING     30%(A)  -       64K     931.523   ON     OFF    
| u1    RAID-6    DEGRADED-RBLD  50%(P)  -       64K     931.523   ON     OFF    
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
|
| <CR> to continue, q to quit...
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
| p7    DEGRADED       u1   465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0

# Family 8 has a phy table: each SATA drive hangs directly on the phy of its
# port number.
$ qv_cli_sim /c0 show phy
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Addesss          Type     Device   Supported  Enabled  Limit
| -----------------------------------------------------------------------------
| phy0    50010e2000000000     SATA     0        1.5-3.0    3.0      Auto   
| phy1    50010e2000000001     SATA     1        1.5-3.0    3.0      Auto   
| phy2    50010e2000000002     SATA     2        1.5-3.0    3.0      Auto   
| phy3    50010e2000000003     SATA     3        1.5-3.0    3.0      Auto   
| phy4    50010e2000000004     SATA     4        1.5-3.0    3.0      Auto   
| phy5    50010e2000000005     SATA     5        1.5-3.0    3.0      Auto   
| phy6    50010e2000000006     SATA     6        1.5-3.0    3.0      Auto   
| phy7    50010e2000000007     SATA     7        1.5-3.0    3.0      Auto   
|
exit 0

# A page length beyond the int range is held at its end and never reached.
$ qv_cli_sim /c0 show drivestatus pause lines=99999999999999999999
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    DEGRADED       u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    DEGRADED       u0   465.76 GB SATA  3   -            QV-SATA2 500GB      
| p4    DEGRADED       u1   465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             u1   465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             u1   465.76 GB SATA  6   -            QV-SATA2 500GB      
| p7    DEGRADED       u1   465.76 GB SATA  7   -            QV-SATA2 500GB      
|
exit 0
