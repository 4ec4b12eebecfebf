# Phys whose values cannot all be read: a SAS address beginning with 0, a SATA
# drive whose port lookup fails (the Device column shows "-", the read said), a phy with
# nothing attached, an enclosure, and a phy whose link-speed control read fails
# (shown unread, the read said); the controller's counts, limits and enclosure link
# limits (code 3 shows N/A), and a limit whose read fails.
machine: odd-phys.json

$ qv_cli_sim /c0 show phy
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Addesss          Type     Device   Supported  Enabled  Limit
| -----------------------------------------------------------------------------
| phy0    -                    SAS      0        1.5-3.0    3.0      Auto   
| phy1    50010e2000000001     SATA     -        1.5-3.0    3.0      Auto   
| phy2    -                    -        -        1.5-3.0    -        -      
| phy3    50010e20ee000002     ENCL     N/A      1.5-3.0    3.0      Auto   
|
! Error: Cannot read /c0/phy1.
! (0x03:0x0204): Drive timeout 
!
! Error: Cannot read /c0/phy2.
! (0x03:0x0204): Drive timeout 
!
exit 1

$ qv_cli_sim /c0/phy1 show
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy1    50010e2000000001     SATA     -        1.5-3.0    3.0      Auto   
|
! Error: Cannot read /c0/phy1.
! (0x03:0x0204): Drive timeout 
!
exit 1

$ qv_cli_sim /c0/phy2 show
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy2    -                    -        -        1.5-3.0    -        -      
|
! Error: Cannot read /c0/phy2.
! (0x03:0x0204): Drive timeout 
!
exit 1

$ qv_cli_sim /c0 show ctlrphys sas_encl_lim sata_encl_lim
| /c0 Controller Phys = 4
| /c0 SAS Drive Link Speed Control/Limit in Enclosures = N/A
| /c0 SATA Drive Link Speed Control/Limit in Enclosures = 1.5 Gbps
|
exit 0

$ qv_cli_sim /c0 show connectioncnt numports drvcnt unitcnt activedrvcnt activeunitcnt
| /c0 Connections = 3 of 128
| /c0 Connections = 3 of 128
| /c0 Drives = 3 of 4
| /c0 Units = 0 of 32
| /c0 Active Drives = 0 of 4
| /c0 Active Units = 0 of 24
|
exit 0

$ qv_cli_sim /c0 show maxdrivesperunit
| Failed.
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1
