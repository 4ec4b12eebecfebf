# The sysfs form: a rescan whose notice fails takes back from the kernel only
# the devices its notices added. Unit 1's device, which the kernel had before
# the rescan (a scan of it adds nothing), stays after the refused scan of
# unit 2 undoes the import.
machine: rescan-notice-stale-sysfs.json

$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 0:0:1:0
exit 0
$ qv_cli_sim /c0 rescan
| Rescanning controller /c0 for units and drives ...Failed.
! (0x0B:0x0046): Failed to add device node for new unit
!
!
! Error: /c0/p2, /c0/p3, /c0/p4 and /c0/p5 were scanned in and taken back out: any units they carry are not imported. To put it right: /c0 rescan.
!
exit 1
$ qv_cli_sim --sim-cat /sys/bus/scsi/devices
| 0:0:0:0
| 0:0:1:0
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR4008    6         2        1       0       3       2      -        
|
exit 0
