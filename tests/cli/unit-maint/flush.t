# Flush: a unit, the units of a controller (spares left alone), named unit
# lists, every controller, and the old style.
machine: maint.json

$ qv_cli_sim /c1/u0 flush
| Flushing write-cache on unit /c1/u0 ...Done.
|
exit 0
$ qv_cli_sim /c1/u0 flush now
! Error: (CLI:067) Invalid flush command.
!
!
exit 1
$ qv_cli_sim /c0/u2 flush
| Flushing write-cache on unit /c0/u2 ...Failed.
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1
$ qv_cli_sim /c0 flush
| Flushing write-cache on unit /c0/u0 ...Done.
| Flushing write-cache on unit /c0/u1 ...Done.
| Flushing write-cache on unit /c0/u3 ...Done.
|
exit 0
$ qv_cli_sim /c0 flush u3:0:3 u1
| Flushing write-cache on unit /c0/u0 ...Done.
| Flushing write-cache on unit /c0/u1 ...Done.
| Flushing write-cache on unit /c0/u3 ...Done.
|
exit 0
$ qv_cli_sim /c0 flush u0:x
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c0 flush p0
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c0 flush u1 u9
| Flushing write-cache on unit /c0/u1 ...Done.
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
$ qv_cli_sim /c0 flush u2
| Flushing write-cache on unit /c0/u2 ...Failed.
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1
$ qv_cli_sim maint flush c1 u3
| Flushing write-cache on unit /c1/u3 ...Done.
|
exit 0
$ qv_cli_sim flush
| Flushing write-cache on unit /c0/u0 ...Done.
| Flushing write-cache on unit /c0/u1 ...Done.
| Flushing write-cache on unit /c0/u3 ...Done.
| Flushing write-cache on unit /c1/u0 ...Done.
| Flushing write-cache on unit /c1/u1 ...Done.
| Flushing write-cache on unit /c1/u2 ...Done.
| Flushing write-cache on unit /c1/u3 ...Done.
| Flushing write-cache on unit /c1/u4 ...Done.
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=1, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=1): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=3): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=1): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=3): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=1): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=1, unit=3): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=1): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=3): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=1, unit=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=1, unit=1): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=1, unit=2): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=1, unit=3): Success]
| Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=1, unit=4): Success]
exit 0
