# Clearing a port's statistics (stats.json): the running average with the
# histogram (the default), the long command times and the extended counters,
# each in the controller's memory; the copy on disk stays.
machine: stats.json

$ qv_cli_sim /c2/p0 set dpmstat=clear
| Clearing Drive Performance Monitor running average data on/c2/p0 ... Done.
| Please note this clears the Running Average and Histogram data.
|
exit 0

$ qv_cli_sim /c2/p0 show dpmstat type=ra type=raondisk type=histdata
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p0     OK               u0     0       0       0.000        0         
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
| 1       1                      0            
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
| 38      10000+                 0            
|
exit 0

$ qv_cli_sim /c2/p0 set pmstat=clear type=lct
| Clearing Drive Performance Monitor long command times data on /c2/p0 ... Done.
|
exit 0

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
|
exit 0

# The instantaneous samples are the controller's own and stay.
$ qv_cli_sim /c2/p0 set dpmstat=clear type=ext
| Clearing Performance Monitor extended drive statistics on /c2/p0 ... Done.
|
exit 0

$ qv_cli_sim /c2/p0 show dpmstat type=ext type=inst
|
|                   Sectors                            Commands           
|        -----------------------------  ----------------------------------------
| Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush
| ------------------------------------------------------------------------------
| p0     0         0         0          0         0         0          0         
|
|                                Queue           Xfer         Resp
| Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
| ---------------------------------------------------------------------
| p0     OK               u0     3       392     1.531        4         
|
exit 0

# Several kinds in one command, and the help words.
$ qv_cli_sim /c2/p1 set dpmstat=clear type=ra ? type=lct
| Clearing Drive Performance Monitor running average data on/c2/p1 ... Done.
| Please note this clears the Running Average and Histogram data.
|   /cx/px set dpmstat=clear [type=<ra|lct|ext>]
|          (Heron-B/C/D, except for type=ext which is Heron-C/D only)
|          (default: same as type=ra)
| Clearing Drive Performance Monitor long command times data on /c2/p1 ... Done.
|
exit 0

# Family 4 has no extended statistics to clear.
$ qv_cli_sim /c1/p0 set dpmstat=clear type=ext
|  ... 
| Extended drive statistics is not supported for this controller type/model.
|
exit 0

# A kind outside the list, and the older family, refuse.
$ qv_cli_sim /c2/p0 set dpmstat=clear type=histdata
! Error: (CLI:087) Invalid port set command.
!
!
exit 1

$ qv_cli_sim /c0/p0 set dpmstat=clear
! Error: (CLI:087) Invalid port set command.
!
!
exit 1
