# Only root may run the tool: every mode stops with catalog message 1 before
# it reads any input, and nothing reaches standard output.
machine: nonroot.json

$ qv_cli_sim show
! Error: (CLI:001) Only root/administrator can run this program.
!
!
exit 1

$ qv_cli_sim
< show
< quit
! Error: (CLI:001) Only root/administrator can run this program.
!
!
exit 1

$ qv_cli_sim -f $TDIR/quits.cmds
! Error: (CLI:001) Only root/administrator can run this program.
!
!
exit 1

$ qv_cli_sim help
! Error: (CLI:001) Only root/administrator can run this program.
!
!
exit 1
