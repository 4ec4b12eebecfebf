# The old-style set verbs give what the object-path forms give (the old
# verb ends its output with one more empty line).

$ qv_cli_sim set rebuild c1 4
| Setting Rebuild Rate on /c1 to 4 (Faster I/O)...Done.
|
|
exit 0

$ qv_cli_sim /c1 set rebuild=4
| Setting Rebuild Rate on /c1 to 4 (Faster I/O)...Done.
|
exit 0

$ qv_cli_sim set verify c1 1
| Setting Verify Rate on /c1 to 1 (Fastest Verify)...Done.
|
|
exit 0

$ qv_cli_sim /c1 set verify=1
| Setting Verify Rate on /c1 to 1 (Fastest Verify)...Done.
|
exit 0

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       4       1      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

# The same refusals.
$ qv_cli_sim set rebuild c1 9
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim /c1 set rebuild=9
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim set verify c1 2 3
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

# A sign never wraps a number onto a valid rate.
$ qv_cli_sim set rebuild c1 -4294967293
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim set verify c0 3
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set verify=3
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

# In a command file the words keep their case: ON is not on.
$ qv_cli_sim -f $TDIR/upper-case.cmd
| //demo-host> /c1 set avmode=ON
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim -f $TDIR/upper-case-fua.cmd
| //demo-host> /c1 set ignorefuawrite=ON
! Error: (CLI:062) Invalid set command.
!
!
exit 1
