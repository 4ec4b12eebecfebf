# A controller that refuses the capture table: each command ends with the
# controller's error and a failure status; what was printed before it stays
# (an announced action is left without its line end). show capture reads
# everything before it prints, so it prints nothing.
machine: refused.json

$ qv_cli_sim /c0 set capture=start
| Setting event capture on /c0 to [start]
\
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c0 set capture=enable numevents=2048
| Setting event capture on /c0 to [enable]
\
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c0 set capturemode=full
| Setting event capture mode on /c0 to [full] ...
\
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c0 set capture=debug hostmask=1
| Setting event capture host mask to [0x00000001] ...
\
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c0 show capture
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c0 show capture=debug intunmask
| /c0 event capture 
\
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ qv_cli_sim /c0 show capture=debug intmask
| /c0 event capture internal I/O mask = 0x00000000
|
exit 0
