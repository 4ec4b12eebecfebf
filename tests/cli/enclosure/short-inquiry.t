# Answers cut short while the enclosures are probed are told as failed
# probes with an I/O error (never as a missing element), naming the controller and the target (or the sub-enclosure): an
# SES INQUIRY that arrives empty, and a SAF-TE INQUIRY cut before its
# SAF-TE mark. An enclosure that lost a sub-enclosure so shows its counts
# unread. The enclosures and sub-enclosures the next probe finds whole are
# listed. A help text whose list of pages or whose text arrives cut
# short is not shown as whole: it is one that cannot be read, said on
# standard error as a failed read (status 1), until it arrives whole.
machine: short-inquiry.json

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    2         2        0       0       3       2      -        
| c1    QV-HR6024    1         1        0       0       3       2      -        
|
| Encls         Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| e1            -      -       -     -        -        
|
! Error: Cannot probe the enclosure at target 0 of /c0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot probe sub-enclosure 1 of the enclosure at target 1 of /c0.
! (0x09:0x0005): Input/output error
!
! Error: Cannot probe the enclosure at target 2 of /c1.
! (0x09:0x0005): Input/output error
!
! Error: Cannot read /c0/e1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR6024    2         2        0       0       3       2      -        
| c1    QV-HR6024    1         1        0       0       3       2      -        
|
| Encls         Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| e0            1      1       0     0        0        
| e1            3      3       0     0        0        
| e2            1      1       0     1        0        
|
exit 0

$ qv_cli_sim /e1 show diag
| There is no enclosure help text for /e1 or the help text is not available.
|
! Error: Cannot read /c0/e1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /e1 show diag
| There is no enclosure help text for /e1 or the help text is not available.
|
! Error: Cannot read /c0/e1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /e1 show diag
| /e1 Diagnostic Help Text = 
| Replace the fan tray.
|
exit 0
