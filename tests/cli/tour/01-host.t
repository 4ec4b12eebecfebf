# A tour of qv_cli on the built-in demo machine, part 1: the host.
#
# Every file of this tour starts from a fresh demo machine: four controllers
# (c0 of the older family, c1 and c2 of the newer Heron families, c3 of the
# SAS generation with an enclosure on a phy) and one standalone enclosure e0.
# A command given as arguments runs once; "show" with nothing before it is
# the host's own show.

# The host's show lists every controller in one table (ports, drives, units,
# units not optimal, rebuild and verify rate, battery state), then every
# enclosure.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

# The versions of the tool and of its controller access interface.
$ qv_cli_sim show ver
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0

# The alarms of all controllers, oldest first, and then newest first. The
# older family's controller (c0) hands out each of its events only once, so
# the second listing has no rows of c0.
$ qv_cli_sim show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   -                           WARNING   (0x0F:0x0009): ATA port timeout: Port #3
| c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
| c1   [Sun Dec 13 2026 22:13:20]  INFO      (0x04:0x0001): Controller reset occurred
| c1   [Sun Dec 13 2026 22:16:00]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c2   [Sun Dec 13 2026 22:30:00]  INFO      (0x04:0x0001): Controller reset occurred
| c2   [Sun Dec 13 2026 22:40:00]  ERROR     (0x04:0x0002): Degraded unit: unit=3
| c3   [Sun Dec 13 2026 22:46:40]  INFO      (0x04:0x0033): Migration started: unit=0
| c3   [Sun Dec 13 2026 22:48:40]  INFO      (0x04:0x000B): Rebuild started: unit=1
|
exit 0
$ qv_cli_sim show alarms reverse
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c1   [Sun Dec 13 2026 22:16:00]  WARNING   (0x04:0x0009): Drive timeout detected: port=2
| c1   [Sun Dec 13 2026 22:13:20]  INFO      (0x04:0x0001): Controller reset occurred
| c2   [Sun Dec 13 2026 22:40:00]  ERROR     (0x04:0x0002): Degraded unit: unit=3
| c2   [Sun Dec 13 2026 22:30:00]  INFO      (0x04:0x0001): Controller reset occurred
| c3   [Sun Dec 13 2026 22:48:40]  INFO      (0x04:0x000B): Rebuild started: unit=1
| c3   [Sun Dec 13 2026 22:46:40]  INFO      (0x04:0x0033): Migration started: unit=0
|
exit 0

# Every controller's diagnostic report.
$ qv_cli_sim show diag
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        demo-host.example.com
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   1.26.02.002
| ### Controller ID:    0
| ### Model:            QV-LK7508
| ### Firmware:         FE7X 1.05.00.068
| ### BIOS:             BE7X 1.08.00.048
| ### Serial #:         LK0417A03912
| ### Available Memory: 32MB
|
| ==========================================================================
| Diagnostic Information on Controller //demo-host.example.com/c0 ...
| --------------------------------------------------------------------------
|
| E0001 controller started
| E0002 port 3 timeout
|
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        demo-host.example.com
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    1
| ### Model:            QV-HR4008
| ### Firmware:         FH4X 3.04.00.005
| ### BIOS:             BH4X 3.04.00.002
| ### Serial #:         H40512B07731
| ### Available Memory: 112MB
|
| ==========================================================================
| Diagnostic Information on Controller //demo-host.example.com/c1 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0xc0000008
|
| --------------------------------------------------------------------------
| //demo-host.example.com/c1 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        demo-host.example.com
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   3.00.04.070
| ### Controller ID:    2
| ### Model:            QV-HR6024
| ### Firmware:         FH6X 3.08.02.007
| ### BIOS:             BH6X 3.08.00.004
| ### Serial #:         H70808C11204
| ### Available Memory: 448MB
|
| ==========================================================================
| Diagnostic Information on Controller //demo-host.example.com/c2 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0xc0000018
|
| --------------------------------------------------------------------------
| //demo-host.example.com/c2 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
| ### CLI Version:      x86_64 (64 bit)
| ### Time Stamp:       01:39.18 14-Dec-2026
| ### Host Name:        demo-host.example.com
| ### OS Version:       Linux 5.10.0-18-amd64
| ### Driver Version:   4.00.01.012
| ### Controller ID:    3
| ### Model:            QV-OS8008i
| ### Firmware:         FO8X 4.06.00.004
| ### BIOS:             BO8X 4.05.00.002
| ### Serial #:         O81103D00458
| ### Available Memory: 512MB
|
| ==========================================================================
| Diagnostic Information on Controller //demo-host.example.com/c3 ...
| --------------------------------------------------------------------------
|
| E0001 00:00:01 controller started
| E0002 00:00:02 drive scan complete
|
| BBU status word : 0xc0000000
|
| --------------------------------------------------------------------------
| //demo-host.example.com/c3 Controller Log Information ...
| --------------------------------------------------------------------------
|
| C0001 00:00:01 firmware loaded
| C0002 00:00:01 self-test passed
|
|
exit 0

# The background-task schedules of every controller that keeps them (the
# newer families): rebuild, verify and self-test windows.
$ qv_cli_sim show rebuild
|
| Rebuild Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	-  	-   		-          	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
| Rebuild Schedule for Controller /c2
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	-  	-   		-          	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
| Rebuild Schedule for Controller /c3
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	1:00am		 4 hr(s)	enabled
| 2	-  	-   		-          	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
exit 0
$ qv_cli_sim show verify
|
| Verify Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		Duration	Status
| --------------------------------------------------------
| 1	Sun	5:00am		 4 hr(s)	enabled
| 2	-  	-   		-          	enabled
| 3	-  	-   		-          	enabled
| 4	-  	-   		-          	enabled
| 5	-  	-   		-          	enabled
| 6	-  	-   		-          	enabled
| 7	-  	-   		-          	enabled
|
| /c2 basic verify weekly preferred start: Friday, 12:00AM
| /c3 basic verify weekly preferred start: Friday, 12:00AM
|
exit 0
$ qv_cli_sim show selftest
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	enabled
| 2	-  	-   		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	-  	-   		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
| Selftest Schedule for Controller /c2
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	enabled
| 2	-  	-   		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	-  	-   		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
| Selftest Schedule for Controller /c3
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	enabled
| 2	-  	-   		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	-  	-   		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
exit 0

# Several words in one show run one after another.
$ qv_cli_sim show ver selftest
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
| Selftest Schedule for Controller /c1
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	enabled
| 2	-  	-   		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	-  	-   		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
| Selftest Schedule for Controller /c2
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	enabled
| 2	-  	-   		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	-  	-   		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
| Selftest Schedule for Controller /c3
| ========================================================
| Slot	Day	Hour		UDMA		SMART
| --------------------------------------------------------
| 1	Sun	12:00am		enabled   	enabled
| 2	-  	-   		enabled   	enabled
| 3	-  	-   		enabled   	enabled
| 4	-  	-   		enabled   	enabled
| 5	-  	-   		enabled   	enabled
| 6	-  	-   		enabled   	enabled
| 7	-  	-   		enabled   	enabled
|
exit 0

# Flushing writes every unit's cached data to its drives, on every controller
# at once (spares hold no data and are skipped).
$ qv_cli_sim flush
| Flushing write-cache on unit /c0/u0 ...Done.
| Flushing write-cache on unit /c0/u1 ...Done.
| Flushing write-cache on unit /c0/u2 ...Done.
| Flushing write-cache on unit /c1/u0 ...Done.
| Flushing write-cache on unit /c1/u1 ...Done.
| Flushing write-cache on unit /c1/u2 ...Done.
| Flushing write-cache on unit /c2/u0 ...Done.
| Flushing write-cache on unit /c2/u1 ...Done.
| Flushing write-cache on unit /c2/u2 ...Done.
| Flushing write-cache on unit /c2/u3 ...Done.
| Flushing write-cache on unit /c2/u4 ...Done.
| Flushing write-cache on unit /c2/u6 ...Done.
| Flushing write-cache on unit /c2/u7 ...Done.
| Flushing write-cache on unit /c3/u0 ...Done.
| Flushing write-cache on unit /c3/u1 ...Done.
|
exit 0

# Committing asks every controller to save its configuration.
$ qv_cli_sim commit
| Committing transactions on controller /c0 ...Done.
|
| Committing transactions on controller /c1 ...Done.
|
| Committing transactions on controller /c2 ...Done.
|
| Committing transactions on controller /c3 ...Done.
|
|
exit 0

# A rescan looks for new units and drives on every controller; "noscan" does
# not tell the system about what it finds. It reports c2's port 22, whose
# drive carries a unit that is not there (u? in c2's show). Nothing changed,
# so the next show is the same as the first.
$ qv_cli_sim rescan noscan
| Rescanning controller /c0 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c1 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
| Rescanning controller /c2 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [/c2/p22].
| Rescanning controller /c3 for units and drives ...Done.
| Found the following unit(s): [none].
| Found the following drive(s): [none].
|
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

# The old-style "info" verb gives the same controller summary without the
# enclosures.
$ qv_cli_sim info
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       3       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
exit 0
