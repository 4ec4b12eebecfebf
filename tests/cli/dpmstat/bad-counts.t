# Monitor descriptors past the tool's buffers (bad-counts.json). c0 names
# 65535 samples and 65535 long commands: the tool asks for no more than its
# 1000-record buffers hold, and the controller, whose parameters are larger,
# refuses the request; nothing is copied past a buffer.
machine: bad-counts.json

$ qv_cli_sim /c0/p0 show dpmstat
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
! (0x03:0x010F): Parameter item size mismatch 
!
!
exit 1

$ qv_cli_sim /c0/p0 show dpmstat type=lct
! (0x03:0x010F): Parameter item size mismatch 
!
!
exit 1

$ qv_cli_sim /c0/p0 set dpmstat=clear type=lct
| Clearing Drive Performance Monitor long command times data on /c0/p0 ... Failed.
! (0x03:0x010F): Parameter item size mismatch 
!
!
exit 1

# c1: a tick length of 0 gives no clock; its two valid samples show zeroes.
# It saves no long commands: the table prints nothing.
$ qv_cli_sim /c1/p0 show dpmstat
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p0     OK               u0     0       0       0.000        0         
|
exit 0

$ qv_cli_sim /c1/p0 show dpmstat type=lct
|
exit 0
