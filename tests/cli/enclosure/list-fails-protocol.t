# A controller whose enclosure protocol cannot be read lists no enclosure,
# SES or SAF-TE, on family 6 or 8: every command that discovers the
# enclosures says so on standard error, naming the controller, once each
# (a family-8 controller lists its enclosures twice a command); the
# enclosure listing ends with status 1, and a command on one of the
# enclosures ends with the notice of its controller (for a stand-alone one,
# the last family-6 controller whose list failed), said once, the others'
# told before it.
machine: list-fails-protocol.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    2         2        0       0       3       2      -        
| c1    QV-OS8008i   2         2        0       0       3       2      -        
| c2    QV-HR6024    2         2        0       0       3       2      -        
| c3    QV-OS8008i   2         2        0       0       3       2      -        
|
! Error: Cannot list the enclosures of /c0.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c1.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c2.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c3.
! (0x03:0x010C): Parameter index does not exist 
!
exit 1

$ qv_cli_sim /e0 show
! Error: Cannot list the enclosures of /c0.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c1.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c3.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c2.
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c1/e1 show
! Error: Cannot list the enclosures of /c0.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c2.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c3.
! (0x03:0x010C): Parameter index does not exist 
!
! Error: Cannot list the enclosures of /c1.
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1
