# Drive statistics and event capture on c2 (family 6).
#
# The drive performance monitor is switched on; the controller table then
# shows one running-average row per port (the demo's drives are idle).
$ qv_cli_sim /c2 set dpmstat=on
| Setting Drive Performance Monitoring on /c2 to [on]... Done.
|
exit 0
$ qv_cli_sim /c2 show dpmstat type=ra
| Drive Performance Monitor Configuration for /c2 ...
| Performance Monitor: ON
| Version: 1
| Max commands for averaging: 16
| Max latency commands to save: 8
| Requested data: Running Average Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     0       0       0.000        0         
| p1     OK               u0     0       0       0.000        0         
| p2     OK               u0     0       0       0.000        0         
| p3     OK               u0     0       0       0.000        0         
| p4     OK               u0     0       0       0.000        0         
| p5     OK               u0     0       0       0.000        0         
| p6     OK               u1     0       0       0.000        0         
| p7     OK               u1     0       0       0.000        0         
| p8     OK               u1     0       0       0.000        0         
| p9     OK               u1     0       0       0.000        0         
| p10    OK               u1     0       0       0.000        0         
| p11    DEGRADED         u1     0       0       0.000        0         
| p12    OK               u2     0       0       0.000        0         
| p13    OK               u2     0       0       0.000        0         
| p14    OK               u2     0       0       0.000        0         
| p15    OK               u3     0       0       0.000        0         
| p16    OK               u3     0       0       0.000        0         
| p17    OK               u3     0       0       0.000        0         
| p18    OK               u4     0       0       0.000        0         
| p19    OK               u5     0       0       0.000        0         
| p20    OK               u6     0       0       0.000        0         
| p21    OK               u7     0       0       0.000        0         
| p22    OK               -      -       -       -            -         
| p23    UNKNOWN          -      -       -       -            -         
|
exit 0
# One port's long-command table, its running average cleared, and the
# monitor switched off again.
$ qv_cli_sim /c2/p0 show dpmstat type=lct
|
|                               
| Port   Status           Unit   
| ------------------------------
| p0     OK               u0     
|
|                      Resp
| Date       Time      Time(ms) --------- CDB / ATA Task File (hex) -----------
| ------------------------------------------------------------------------------
| 0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
| 0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
|
exit 0
$ qv_cli_sim /c2/p0 set dpmstat=clear type=ra
| Clearing Drive Performance Monitor running average data on/c2/p0 ... Done.
| Please note this clears the Running Average and Histogram data.
|
exit 0
$ qv_cli_sim /c2 set dpmstat=off
| Setting Drive Performance Monitoring on /c2 to [off]... Done.
|
exit 0
$ qv_cli_sim /c2 show dpmstat
| Drive Performance Monitor Configuration for /c2 ...
| Performance Monitor: OFF
| Version: 1
| Max commands for averaging: 16
| Max latency commands to save: 8
| Requested data: Instantaneous Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     0       0       0.000        0         
| p1     OK               u0     0       0       0.000        0         
| p2     OK               u0     0       0       0.000        0         
| p3     OK               u0     0       0       0.000        0         
| p4     OK               u0     0       0       0.000        0         
| p5     OK               u0     0       0       0.000        0         
| p6     OK               u1     0       0       0.000        0         
| p7     OK               u1     0       0       0.000        0         
| p8     OK               u1     0       0       0.000        0         
| p9     OK               u1     0       0       0.000        0         
| p10    OK               u1     0       0       0.000        0         
| p11    DEGRADED         u1     0       0       0.000        0         
| p12    OK               u2     0       0       0.000        0         
| p13    OK               u2     0       0       0.000        0         
| p14    OK               u2     0       0       0.000        0         
| p15    OK               u3     0       0       0.000        0         
| p16    OK               u3     0       0       0.000        0         
| p17    OK               u3     0       0       0.000        0         
| p18    OK               u4     0       0       0.000        0         
| p19    OK               u5     0       0       0.000        0         
| p20    OK               u6     0       0       0.000        0         
| p21    OK               u7     0       0       0.000        0         
| p22    OK               -      -       -       -            -         
| p23    UNKNOWN          -      -       -       -            -         
|
exit 0
# Event capture: enabled for 2048 events, the mode, a mask, started; the
# settings read back; the captured segments saved to evtcapture_c2.dat in
# the working directory.
$ qv_cli_sim /c2 set capture=enable numevents=2048
| Setting event capture on /c2 to [enable], #events to [2048] ... Done.
|
exit 0
$ qv_cli_sim /c2 set capturemode=stopped
| Setting event capture mode on /c2 to [stopped] ... Done.
|
exit 0
$ qv_cli_sim /c2 set capture=debug hostmask=0x1f
| Setting event capture host mask to [0x0000001f] ... Done.
|
exit 0
$ qv_cli_sim /c2 set capture=start
| Setting event capture on /c2 to [start] ... Done.
|
exit 0
$ qv_cli_sim /c2 show capture
| Advanced Event Capture settings:
|   State = Enabled
|   Control = Started
|   Mode = capture until stopped
|   #events to capture = 2048
|
exit 0
$ qv_cli_sim /c2 get capture
| Saving event capture data to evtcapture_c2.dat ... Done (2 segment(s)).
|
|
exit 0
