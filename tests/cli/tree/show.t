
# The controller summary of the demo machine in the new output style, then
# its enclosures.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

# The old output style: ports before model.
$ qv_cli_sim show
env: QV_CLI_STYLE=old
| List of controllers
| -------------------
| Controller 0: QV-LK7508 (8)
| Controller 1: QV-HR4008 (8)
| Controller 2: QV-HR6024 (24)
| Controller 3: QV-OS8008i (8)
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

# A path naming a controller the machine does not have finds nothing.
$ qv_cli_sim /c4 show
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1
