# Two controllers of the older family and no host name from the system: the
# host is "//localhost". The update of all controllers passes them over
# without a word and succeeds; the schedule listings skip them in silence;
# the newer-family set items are refused before anything is printed.
machine: older-only.json

$ qv_cli_sim //localhost show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         2        1       0       3       -      -        
| c1    QV-LK7508    8         1        1       0       3       -      -        
|
exit 0

$ qv_cli_sim //localhost update fw=$WORK/image.bin force
|
exit 0

$ qv_cli_sim //localhost show rebuild verify selftest ver
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0

$ qv_cli_sim //localhost set autoverify c0 u0 on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim set overwriteecc c1 u0 off
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

# The cache item is not a newer-family item.
$ qv_cli_sim //localhost set cache c1 u0 off
| Setting Write Cache Policy on /c1/u0 to [off] ... Done.
|
|
exit 0

$ qv_cli_sim /c1/u0 show cache
| /c1/u0 Cache State = off       
|
exit 0
