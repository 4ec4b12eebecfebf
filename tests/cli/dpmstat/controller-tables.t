# The controller's drive statistics listings (stats.json): the monitor's
# configuration, then one row per port in port order.
#
# c2 p0 holds four samples at 1000000 ticks a second (tick 1000 ns), two of
# them valid: (start, end) ticks (100, 3100) and (200, 5200), queue depths 2
# and 4, 4096 bytes each. Span 5200 - 100 = 5100 ticks:
#   IOPs       2 x 1000000 / 5100                 = 392
#   throughput (1000000 x 8192 / 5100) >> 10      = 1606274 >> 10 = 1568 KB/s,
#              shown 1568 / 1024                  = 1.531 MB/s
#   response   ((3000 + 5000) x 1000 / 2) / 1000000 = 4 ms
#   queue      (2 + 4) / 2                         = 3
# c2 p1 holds one valid sample of 1572864 bytes over ticks 0 to 1000000:
#   1 per second, 1572864 >> 10 = 1536 KB/s shown 1.500, 1000 ms, queue 1.
# p2 holds a drive in no unit and p3 no drive: their rows are dashes.
machine: stats.json

$ qv_cli_sim /c2 show dpmstat
| Drive Performance Monitor Configuration for /c2 ...
| Performance Monitor: ON
| Version: 2
| Capability: 5
| Max commands for averaging: 4
| Max latency commands to save: 3
| Requested data: Instantaneous Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     3       392     1.531        4         
| p1     OK               u0     1       1       1.500        1000      
| p2     OK               -      -       -       -            -         
| p3     NOT-PRESENT      -      -       -       -            -         
|
exit 0

# The running average is the controller's own: p0 holds (120 per second,
# 1536 KB/s, 7 ms, queue 2); p1's reads as zeroes.
$ qv_cli_sim /c2 show dpmstat type=ra
| Drive Performance Monitor Configuration for /c2 ...
| Performance Monitor: ON
| Version: 2
| Capability: 5
| Max commands for averaging: 4
| Max latency commands to save: 3
| Requested data: Running Average Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     2       120     1.500        7         
| p1     OK               u0     0       0       0.000        0         
| p2     OK               -      -       -       -            -         
| p3     NOT-PRESENT      -      -       -       -            -         
|
exit 0

# Extended: no configuration block; p0's sectors read are 100000000, one
# above the column's limit, its sectors written 99999999, just within it.
$ qv_cli_sim /c2 show dpmstat type=ext
| Extended Drive Statistics for /c2 ...
|
|                   Sectors                            Commands           
|        -----------------------------  ---------------------------------------  
| Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush
| ------------------------------------------------------------------------------
| p0     ########  99999999  12         345       678       9          10        
| p1     0         0         0          0         0         0          0         
| p2     0         0         0          0         0         0          0         
| p3     0         0         0          0         0         0          0         
|
exit 0

# c1 (family 4) ticks every nanosecond (1000000000 a second) and holds five
# valid samples of 4294967295 bytes, each over ticks 0 to 1000000000:
#   IOPs       5 x 1000000000 / 1000000000           = 5
#   throughput 1000000000 x 21474836475 passes 2^64; the exact quotient
#              by the span 1000000000 is 21474836475, >> 10 = 20971519 KB/s,
#              shown in single precision: 20971520 / 1024 = 20480.000
#   response   (5 x 1000000000 x 1000 / 5) / 1000000000 = 1000 ms
#   queue      5 / 5                                   = 1
# Its capability is 0: no capability line.
$ qv_cli_sim /c1 show dpmstat type=inst
| Drive Performance Monitor Configuration for /c1 ...
| Performance Monitor: OFF
| Version: 1
| Max commands for averaging: 5
| Max latency commands to save: 2
| Requested data: Instantaneous Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     1       5       20480.000    1000      
| p1     OK               u0     0       0       0.000        0         
|
exit 0

$ qv_cli_sim /c1 show dpmstat type=ext
| Extended drive statistics is not supported for this controller model/type.
|
exit 0

# c3 (family 8): a tick of 2000000000 ns leaves no whole tick a second, so
# its valid samples give zeroes. Its port count is its connection count, 3:
# p1's drive is in no unit and still shows its statistics; p2 has no drive
# and no row.
$ qv_cli_sim /c3 show pmstat
| Drive Performance Monitor Configuration for /c3 ...
| Performance Monitor: OFF
| Version: 1
| Max commands for averaging: 2
| Max latency commands to save: 1
| Requested data: Instantaneous Drive Statistics
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ------------------------------------------------------------------------
| p0     OK               u0     0       0       0.000        0         
| p1     OK               -      0       0       0.000        0         
|
exit 0

$ qv_cli_sim /c3 show dpmstat type=ext
| Extended Drive Statistics for /c3 ...
|
|                   Sectors                            Commands           
|        -----------------------------  ---------------------------------------  
| Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush
| ------------------------------------------------------------------------------
| p0     0         0         0          0         0         0          0         
| p1     0         0         0          0         0         0          0         
|
exit 0

# The older family has no monitor: the failure lines, no error.
$ qv_cli_sim /c0 show dpmstat
| Drive Performance Monitor Configuration for /c0 ...
| Performance Monitor: ...API pmstat enable state interface failed.
| Performance Monitor not supported.
|
exit 0

$ qv_cli_sim /c0 show dpmstat type=ext
| Extended drive statistics is not supported for this controller model/type.
|
exit 0

# The controller lists only inst, ra and ext.
$ qv_cli_sim /c2 show dpmstat type=lct
| Invalid type or incorrect type syntax.
|
exit 0
