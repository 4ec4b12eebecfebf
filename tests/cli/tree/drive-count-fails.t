machine: drive-count-fails.json

# A drive count that cannot be read ends the summary in the middle of that
# controller's row: the columns before it stay printed, the row gets no line
# end, and the error ends the command.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR4008    8         0        0       0       3       2      -        
| c1    QV-HR4008    8         
\
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1
