# A controller's failure ends the walk over the controllers: c1 cannot
# flush, so neither its second unit nor c2 is visited, in the host's flush
# and in the old-style one alike.
machine: flush-fails.json

$ qv_cli_sim //flushhost flush
| Flushing write-cache on unit /c0/u0 ...Done.
| Flushing write-cache on unit /c1/u0 ...Failed.
! (0x03:0x010A): Logical unit not present 
!
!
exit 1

$ qv_cli_sim flush
env: QV_CLI_INPUT_STYLE=old
| Flushing write-cache on unit /c0/u0 ...Done.
| Flushing write-cache on unit /c1/u0 ...Failed.
! (0x03:0x010A): Logical unit not present 
!
!
exit 1

# The other controllers still flush when named.
$ qv_cli_sim maint flush c2
| Flushing write-cache on unit /c2/u0 ...Done.
|
exit 0
