# A family-6 controller lost to a read while it is built is left out of the
# listing, its failure said. Its stand-alone enclosure is still listed, with
# its counts unread, and said as a read that failed for the same failure
# (never as a controller that does not exist); the listing ends with status
# 1. The next listing, with nothing failing, shows both whole.
machine: lost-controller.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
|
| Encls         Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| e1            -      -       -     -        -        
|
! (0x03:0x0114): Out of memory 
!
!
! Error: Cannot read /c1/e1.
! (0x03:0x0114): Out of memory 
!
exit 1

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    1         1        0       0       3       2      -        
| c1    QV-HR6024    2         1        0       0       3       2      -        
|
| Encls         Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| e1            2      1       1     1        1        
|
exit 0
