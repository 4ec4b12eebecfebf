# Phys of the demo family-8 controller: show and show all of one phy, the
# controller's phy table, the link-speed setting with its refusals, the verbs a
# phy takes; phys on other families.

$ qv_cli_sim /c3/phy0 show
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy0    5000c50000030000     SAS      0        1.5-3.0    3.0      Auto   
|
exit 0

$ qv_cli_sim /c3/phy6 show all
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy6    50010e20ee000300     ENCL     N/A      1.5-3.0    3.0      Auto   
|
exit 0

$ qv_cli_sim /c3/phy7 show all all
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy7    -                    -        -        1.5-3.0    -        Auto   
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy7    -                    -        -        1.5-3.0    -        Auto   
|
exit 0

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

$ qv_cli_sim /c3/phy2 set link=1.5
| Setting Link Speed Control on /c3/phy2 to [1.5 Gbps] ... Done.
|
|
exit 0

$ qv_cli_sim /c3/phy2 show
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy2    5000c50000030002     SAS      2        1.5-3.0    3.0      1.5    
|
exit 0

$ qv_cli_sim /c3/phy2 set link=auto
| Setting Link Speed Control on /c3/phy2 to [auto] ... Done.
|
|
exit 0

$ qv_cli_sim /c3/phy2 set link=3.0
| Setting Link Speed Control on /c3/phy2 to [3.0 Gbps] ... Done.
|
|
exit 0

$ qv_cli_sim /c3/phy2 set link=6.0
| Setting Link Speed Control on /c3/phy2 to [
\
! Error: (CLI:136) Invalid phy command.
!
!
exit 1

$ qv_cli_sim /c3/phy2 set speed=3.0
|
exit 0

$ qv_cli_sim /c3/phy2 set help link=auto
|
|   /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) 
|
|
exit 0

$ qv_cli_sim /c3/phy2 show
|
|                              Device            --- Link Speed (Gbps) ---
| Phy     SAS Address          Type     Device   Supported  Enabled  Control
| -----------------------------------------------------------------------------
| phy2    5000c50000030002     SAS      2        1.5-3.0    3.0      3.0    
|
exit 0

$ qv_cli_sim /c3/phy2 show help
|
|   /cx/phyx show                        (Heron-D only)  
|
|
exit 0

$ qv_cli_sim /c3/phy2 show frob
! Error: (CLI:136) Invalid phy command.
!
!
exit 1

$ qv_cli_sim /c3/phy2 frob
! Error: (CLI:136) Invalid phy command.
!
!
exit 1

$ qv_cli_sim /c3/phy2
! Error: (CLI:136) Invalid phy command.
!
!
exit 1

$ qv_cli_sim /c3/phy2 help
|
|   /cx/phyx show                        (Heron-D only)  
|
|   /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) 
|
|
exit 0

$ qv_cli_sim /c2 show phy
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
