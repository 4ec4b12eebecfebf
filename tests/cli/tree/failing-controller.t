machine: port-count-fails.json

# A controller whose port count cannot be read is reported on standard error and left out; the other is listed.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c1    QV-HR4008    8         0        0       0       3       2      -        
|
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 0
$ qv_cli_sim /c0 show
! (0x03:0x010C): Parameter index does not exist 
!
!
! Error: (CLI:003) Specified controller does not exist.
!
!
exit 1
