machine: drive-count-fails.json

# A drive count that cannot be read shows unread in that controller's row,
# said as a failed read of the controller; the row and the columns after it
# stay whole.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR4008    8         0        0       0       3       2      -        
| c1    QV-HR4008    8         -        0       0       3       2      -        
|
! Error: Cannot read /c1.
! (0x03:0x010C): Parameter index does not exist 
!
exit 1
