# A port's statistics tables (stats.json), each with its header. The
# summary arithmetic of c2's samples is worked in controller-tables.t.
machine: stats.json

# No type: the instantaneous table.
$ qv_cli_sim /c2/p0 show dpmstat
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p0     OK               u0     3       392     1.531        4         
|
exit 0

# Several types show their tables in order. The running average in memory
# is (120 per second, 1536 KB/s = 1.500 MB/s, 7 ms, queue 2); the histogram
# bins are 1 to 10 ms by 1, 20 to 100 by 10, 200 to 1000 by 100, 2000 to
# 10000 by 1000, and the last one everything above.
$ qv_cli_sim /c2/p0 show pmstat type=ra type=histdata
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p0     OK               u0     2       120     1.500        7         
|
|                               
| Port   Status           Unit   
| ------------------------------
| p0     OK               u0     
|
| Bin     Response Time(ms)      IO Count
| -----------------------------------------------
| 1       1                      3            
| 2       2                      6            
| 3       3                      9            
| 4       4                      12           
| 5       5                      15           
| 6       6                      18           
| 7       7                      21           
| 8       8                      24           
| 9       9                      27           
| 10      10                     30           
| 11      20                     33           
| 12      30                     36           
| 13      40                     39           
| 14      50                     42           
| 15      60                     45           
| 16      70                     48           
| 17      80                     1            
| 18      90                     4            
| 19      100                    7            
| 20      200                    10           
| 21      300                    13           
| 22      400                    16           
| 23      500                    19           
| 24      600                    22           
| 25      700                    25           
| 26      800                    28           
| 27      900                    31           
| 28      1000                   34           
| 29      2000                   37           
| 30      3000                   40           
| 31      4000                   43           
| 32      5000                   46           
| 33      6000                   49           
| 34      7000                   2            
| 35      8000                   5            
| 36      9000                   8            
| 37      10000                  11           
| 38      10000+                 2            
|
exit 0

# The copies kept on disk: (80, 512 KB/s = 0.500 MB/s, 12 ms, queue 1) and
# a histogram of five commands up to 1 ms and one above 10 s.
$ qv_cli_sim /c2/p0 show dpmstat type=raondisk type=histdataondisk
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p0     OK               u0     1       80      0.500        12        
|
|                               
| Port   Status           Unit   
| ------------------------------
| p0     OK               u0     
|
| Bin     Response Time(ms)      IO Count
| -----------------------------------------------
| 1       1                      5            
| 2       2                      0            
| 3       3                      0            
| 4       4                      0            
| 5       5                      0            
| 6       6                      0            
| 7       7                      0            
| 8       8                      0            
| 9       9                      0            
| 10      10                     0            
| 11      20                     0            
| 12      30                     0            
| 13      40                     0            
| 14      50                     0            
| 15      60                     0            
| 16      70                     0            
| 17      80                     0            
| 18      90                     0            
| 19      100                    0            
| 20      200                    0            
| 21      300                    0            
| 22      400                    0            
| 23      500                    0            
| 24      600                    0            
| 25      700                    0            
| 26      800                    0            
| 27      900                    0            
| 28      1000                   0            
| 29      2000                   0            
| 30      3000                   0            
| 31      4000                   0            
| 32      5000                   0            
| 33      6000                   0            
| 34      7000                   0            
| 35      8000                   0            
| 36      9000                   0            
| 37      10000                  0            
| 38      10000+                 1            
|
exit 0

# Long command times, as many as the configuration saves (3). Record 1: start
# 1000 us, end 3500 us: 2.500 ms, dated 1797212000 = 2026-12-14 01:33:20 UTC.
# Record 2: the end (3000) has wrapped below the start (4294963200):
# 4294967295 - 4294963200 + 3000 = 7095 us = 7.095 ms. Record 3: no date;
# start 100000001, end 100002501: 2.500 ms to the microsecond.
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
| 2026-12-14 01:33:20  02.500   28 00 00 00 10 00 00 00 08 00 00 00 00 00 00 00 
| 2026-12-14 01:39:05  07.095   2a 00 00 12 34 56 00 00 80 00 00 00 00 00 00 ff 
| 0000-00-00 00:00:00  02.500   35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
|
exit 0

# The disk copy holds nothing yet; a drive in no unit shows dates only.
$ qv_cli_sim /c2/p0 show dpmstat type=lctondisk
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
|
exit 0

$ qv_cli_sim /c2/p2 show dpmstat type=lct
|
|                               
| Port   Status           Unit   
| ------------------------------
| p2     OK               -      
|
|                      Resp
| Date       Time      Time(ms) --------- CDB / ATA Task File (hex) -----------
| ------------------------------------------------------------------------------
| 0000-00-00 00:00:00  -        -                                              
| 0000-00-00 00:00:00  -        -                                              
| 0000-00-00 00:00:00  -        -                                              
|
exit 0

# Extended counters: 100000000 sectors read is past the column's limit.
$ qv_cli_sim /c2/p0 show dpmstat type=ext
|
|                   Sectors                            Commands           
|        -----------------------------  ----------------------------------------
| Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush
| ------------------------------------------------------------------------------
| p0     ########  99999999  12         345       678       9          10        
|
exit 0

# A drive in no unit and a port without a drive: dashes.
$ qv_cli_sim /c2/p2 show dpmstat type=inst
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p2     OK               -      -       -       -            -         
|
exit 0

$ qv_cli_sim /c2/p3 show dpmstat
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p3     NOT-PRESENT      -      -       -       -            -         
|
exit 0

# A type outside the list fails after the tables of the words before it.
$ qv_cli_sim /c2/p1 show dpmstat type=inst type=avg
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p1     OK               u0     1       1       1.500        1000      
! Error: (CLI:144) Invalid performance statistics type in command.
!
!
exit 1

$ qv_cli_sim /c2/p1 show dpmstat help
|   /cx/px show dpmstat [type=<inst|ra|lct|histdata|ext>]
|           (Heron-B/C/D, except for type=ext which is Heron-C/D only)
|           (default: same as type=ra)
|
|
exit 0

# Family 4 has no extended statistics.
$ qv_cli_sim /c1/p0 show dpmstat type=ext
| Extended drive statistics is not supported for this controller type/model.
|
exit 0

# The older family has no monitor: the read fails with the access
# interface's error, and the row it could not fill is not printed.
$ qv_cli_sim /c0/p0 show dpmstat
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
! (0x0B:0x0002): Feature not supported
!
!
exit 1
