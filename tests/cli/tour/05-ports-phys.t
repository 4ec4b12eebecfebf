# A tour of qv_cli on the demo machine, part 5: ports (drives) and phys.
#
# A port is named /cN/pM and shows the drive on it. The SAS generation (c3)
# also has phys, /cN/phyM, its links to drives and enclosures.

# A drive of c2, then all it can tell.
$ qv_cli_sim /c2/p0 show
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     931.51 GB   1953525168    QD020000041700      
|
exit 0
$ qv_cli_sim /c2/p0 show all
| /c2/p0 Status = OK
| /c2/p0 Model = QV-SATA2 1TB
| /c2/p0 Firmware Version = 3.AAE
| /c2/p0 Serial = QD020000041700
| /c2/p0 Capacity = 931.51 GB (1953525168 Blocks)
| /c2/p0 Reallocated Sectors = 0
| /c2/p0 Power On Hours = 1200
| /c2/p0 Temperature = 30 deg C
| /c2/p0 Spindle Speed = 7200 RPM
| /c2/p0 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
| /c2/p0 Link Speed = 3.0 Gbps
| /c2/p0 NCQ Supported = Yes
| /c2/p0 NCQ Enabled = Yes
| /c2/p0 Identify Status = off
| /c2/p0 Belongs to Unit = u0
|
| /c2/p0 Drive Smart Data:
| 10 00 01 0F 00 C8 C8 00 00 00 00 00 00 00 03 27 
| 00 B4 B2 0C 17 00 00 00 00 00 05 33 00 64 64 00 
| 00 00 00 00 00 00 09 32 00 63 63 B0 04 00 00 00 
| 00 00 0C 32 00 64 64 28 00 00 00 00 00 00 C2 22 
| 00 5A 64 1E 00 00 00 00 00 00 C5 32 00 C8 C8 00 
| 00 00 00 00 00 00 C7 32 00 C8 C8 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 82 00 58 02 00 7B 
| 03 00 01 00 02 78 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 15 
|
|
exit 0

# Attributes by name: c2's port 11 holds a drive whose SMART data warns.
$ qv_cli_sim /c2/p11 show status smart capacity
| /c2/p11 Status = OK
|
| /c2/p11 Drive Smart Data:
| 10 00 01 0F 00 C8 C8 00 00 00 00 00 00 00 03 27 
| 00 B4 B2 0C 17 00 00 00 00 00 05 33 00 03 03 8C 
| 00 00 00 00 00 00 09 32 00 63 63 47 06 00 00 00 
| 00 00 0C 32 00 64 64 33 00 00 00 00 00 00 C2 22 
| 00 55 64 23 00 00 00 00 00 00 C5 32 00 C8 C8 00 
| 00 00 00 00 00 00 C7 32 00 C8 C8 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 82 00 58 02 00 7B 
| 03 00 01 00 02 78 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 A7 
|
| /c2/p11 Capacity = 931.51 GB (1953525168 Blocks)
|
exit 0

# A SAS drive of c3 behind an enclosure slot.
$ qv_cli_sim /c3/p6 show all
| /c3/p6 Status = OK
| /c3/p6 Model = QV-SAS 300GB
| /c3/p6 Firmware Version = 3.AAE
| /c3/p6 Serial = QD030600041742
| /c3/p6 Capacity = 279.40 GB (585937500 Blocks)
| /c3/p6 WWN = 5000c50000030006
| /c3/p6 Drive Type = SAS
| /c3/p6 Interface Type = Enclosure
| /c3/p6 Drive Ports = 1
| /c3/p6 Drive Connections = 1
| /c3/p6 Reallocated Sectors = 0
| /c3/p6 Power On Hours = 1422
| /c3/p6 Temperature = 30 deg C
| /c3/p6 Spindle Speed = 7200 RPM
| /c3/p6 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
| /c3/p6 Link Speed = 3.0 Gbps
| /c3/p6 Queuing Supported = Yes
| /c3/p6 Queuing Enabled = Yes
| /c3/p6 Identify Status = off
| /c3/p6 Belongs to Unit = u1
|
exit 0

# Identify blinks the drive's light, so it can be found in the machine.
$ qv_cli_sim /c2/p7 set identify=on
| Setting Port Identify on /c2/p7 to [on] ... Done.
|
exit 0
$ qv_cli_sim /c2/p7 show identify
| /c2/p7 Identify Status = on
|
exit 0

# Removing a port's drive takes it from the controller before it is pulled
# out; a rescan finds it again.
$ qv_cli_sim /c0/p7 remove quiet
| Removing port /c0/p7 ... Done.
|
|
exit 0
$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               u0     232.88 GB   488397168     QD000200041714      
| p3     DEGRADED         u0     232.88 GB   488397168     QD000300041721      
| p4     OK               u1     232.88 GB   488397168     QD000400041728      
| p5     OK               u2     232.88 GB   488397168     QD000500041735      
| p6     OK               u3     232.88 GB   488397168     QD000600041742      
| p7     NOT-PRESENT      -      -           -             -
|
exit 0
$ qv_cli_sim /c0 rescan noscan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c0/p7].
|
exit 0
$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     232.88 GB   488397168     QD000000041700      
| p1     OK               u0     232.88 GB   488397168     QD000100041707      
| p2     OK               u0     232.88 GB   488397168     QD000200041714      
| p3     DEGRADED         u0     232.88 GB   488397168     QD000300041721      
| p4     OK               u1     232.88 GB   488397168     QD000400041728      
| p5     OK               u2     232.88 GB   488397168     QD000500041735      
| p6     OK               u3     232.88 GB   488397168     QD000600041742      
| p7     OK               -      232.88 GB   488397168     QD000700041749      
|
exit 0

# c3's phys and the link speed of one of them.
$ qv_cli_sim /c3 show phy
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Addesss          Type     Device   Supported  Enabled  Limit
| -----------------------------------------------------------------------------
| phy0    5000c50000030000     SAS      0        1.5-3.0    3.0      Auto   
| phy1    5000c50000030001     SAS      1        1.5-3.0    3.0      Auto   
| phy2    5000c50000030002     SAS      2        1.5-3.0    3.0      Auto   
| phy3    5000c50000030003     SAS      3        1.5-3.0    3.0      Auto   
| phy4    50010e2000000304     SATA     4        1.5-3.0    3.0      Auto   
| phy5    50010e2000000305     SATA     5        1.5-3.0    1.5      Auto   
| phy6    50010e20ee000300     ENCL     N/A      1.5-3.0    3.0      Auto   
| phy7    -                    -        -        1.5-3.0    -        Auto   
|
exit 0
$ qv_cli_sim /c3/phy0 show
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy0    5000c50000030000     SAS      0        1.5-3.0    3.0      Auto   
|
exit 0
$ qv_cli_sim /c3/phy0 set link=1.5
| Setting Link Speed Control on /c3/phy0 to [1.5 Gbps] ... Done.
|
|
exit 0
$ qv_cli_sim /c3/phy0 show
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy0    5000c50000030000     SAS      0        1.5-3.0    3.0      1.5    
|
exit 0
