# Schedules: adding and removing rebuild, verify and selftest tasks, the
# rebuild and verify switches and the selftest flags each write their line;
# c1 refuses every change ("Failed"). The same commands print the same and
# end the same with logging off and with a log file that cannot be opened
# (from the fifteenth line on); neither adds a line.
machine: schedules.json

# Tasks are logged with their slot index (from 0), start and duration in minutes;
# an emptied slot with the delete form.
$ qv_cli_sim /c0 add rebuild=tue:5:2
| Added scheduled rebuild to slot 2 on day=[Tue], hour=[5], duration=[2] hrs.
|
|
exit 0
$ qv_cli_sim /c0 del rebuild=2
| Removing scheduled rebuild slot 2 ... Done.
|
exit 0
$ qv_cli_sim /c0 add verify=sat:23:4
| Adding scheduled verify to timeslot 2 on day=[Sat], hour=[23],
| duration=[4] hrs.... Done.
|
exit 0
$ qv_cli_sim /c0 del verify=2
| Removing scheduled verify slot 2 ... Done.
|
exit 0
$ qv_cli_sim /c0 add selftest=mon:1
| Added scheduled selftest to slot 2 on day=[Mon], hour=[1].
|
|
exit 0
$ qv_cli_sim /c0 del selftest=2
| Removing scheduled selftest slot 2 ... Done.
|
exit 0
$ qv_cli_sim /c0 set rebuild=disable
| Disabling scheduled rebuilds on controller /c0 ...Done.
|
exit 0
$ qv_cli_sim /c0 set rebuild=enable
| Enabling scheduled rebuilds on controller /c0 ...Done.
|
exit 0
$ qv_cli_sim /c0 set verify=disable
| Disabling scheduled verifies on controller /c0 ... Done.
|
exit 0
$ qv_cli_sim /c0 set verify=enable
| Enabling scheduled verifies on controller /c0 ... Done.
|
exit 0
$ qv_cli_sim /c0 set selftest=disable
| Sending commands to disable all selftests...done.  
|
|
exit 0
$ qv_cli_sim /c0 set selftest=enable task=udma
| Sending commands to enable UDMA selftest...done. 
|
|
exit 0
$ qv_cli_sim /c1 set rebuild=disable
| Disabling scheduled rebuilds on controller /c1 ...Failed.
! (0x03:0x01D0): Invalid field in parameter list 
!
!
exit 1
$ qv_cli_sim /c1 add selftest=mon:1
! (0x03:0x01D0): Invalid field in parameter list 
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Set Rebuild Task(controller=0, slot=1, start=Tue.05:00, duration=120): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Rebuild Task(controller=0, slot=1, start=delete: Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Verify Task(controller=0, slot=1, start=Sat.23:00, duration=240): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Verify Task(controller=0, slot=1, start=delete: Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Task(controller=0, slot=1, start=Mon.01:00): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Task(controller=0, slot=1, start=delete: Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Rebuild Schedule(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Rebuild Schedule(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Verify Schedule(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Verify Schedule(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Flags(controller=0, flags=0(DISABLED)): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Flags(controller=0, flags=1(DMA)): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Rebuild Schedule(controller=1): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Task(controller=1, slot=1, start=Mon.01:00): Failed]
exit 0

# Logging off: the same output, no line.
$ qv_cli_sim /c0 add rebuild=tue:5:2
env: QV_CLI_LOG=off
| Added scheduled rebuild to slot 2 on day=[Tue], hour=[5], duration=[2] hrs.
|
|
exit 0
$ qv_cli_sim /c0 del rebuild=2
env: QV_CLI_LOG=off
| Removing scheduled rebuild slot 2 ... Done.
|
exit 0
$ qv_cli_sim /c0 add verify=sat:23:4
env: QV_CLI_LOG=off
| Adding scheduled verify to timeslot 2 on day=[Sat], hour=[23],
| duration=[4] hrs.... Done.
|
exit 0
$ qv_cli_sim /c0 del verify=2
env: QV_CLI_LOG=off
| Removing scheduled verify slot 2 ... Done.
|
exit 0
$ qv_cli_sim /c0 add selftest=mon:1
env: QV_CLI_LOG=off
| Added scheduled selftest to slot 2 on day=[Mon], hour=[1].
|
|
exit 0
$ qv_cli_sim /c0 del selftest=2
env: QV_CLI_LOG=off
| Removing scheduled selftest slot 2 ... Done.
|
exit 0
$ qv_cli_sim /c0 set rebuild=disable
env: QV_CLI_LOG=off
| Disabling scheduled rebuilds on controller /c0 ...Done.
|
exit 0
$ qv_cli_sim /c0 set rebuild=enable
env: QV_CLI_LOG=off
| Enabling scheduled rebuilds on controller /c0 ...Done.
|
exit 0
$ qv_cli_sim /c0 set verify=disable
env: QV_CLI_LOG=off
| Disabling scheduled verifies on controller /c0 ... Done.
|
exit 0
$ qv_cli_sim /c0 set verify=enable
env: QV_CLI_LOG=off
| Enabling scheduled verifies on controller /c0 ... Done.
|
exit 0
$ qv_cli_sim /c0 set selftest=disable
env: QV_CLI_LOG=off
| Sending commands to disable all selftests...done.  
|
|
exit 0
$ qv_cli_sim /c0 set selftest=enable task=udma
env: QV_CLI_LOG=off
| Sending commands to enable UDMA selftest...done. 
|
|
exit 0
$ qv_cli_sim /c1 set rebuild=disable
env: QV_CLI_LOG=off
| Disabling scheduled rebuilds on controller /c1 ...Failed.
! (0x03:0x01D0): Invalid field in parameter list 
!
!
exit 1
$ qv_cli_sim /c1 add selftest=mon:1
env: QV_CLI_LOG=off
! (0x03:0x01D0): Invalid field in parameter list 
!
!
exit 1

# The log cannot be opened: one message per line not written, the rest unchanged.
$ qv_cli_sim /c0 add rebuild=tue:5:2
| Added scheduled rebuild to slot 2 on day=[Tue], hour=[5], duration=[2] hrs.
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 del rebuild=2
| Removing scheduled rebuild slot 2 ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 add verify=sat:23:4
| Adding scheduled verify to timeslot 2 on day=[Sat], hour=[23],
| duration=[4] hrs.... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 del verify=2
| Removing scheduled verify slot 2 ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 add selftest=mon:1
| Added scheduled selftest to slot 2 on day=[Mon], hour=[1].
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 del selftest=2
| Removing scheduled selftest slot 2 ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 set rebuild=disable
| Disabling scheduled rebuilds on controller /c0 ...Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 set rebuild=enable
| Enabling scheduled rebuilds on controller /c0 ...Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 set verify=disable
| Disabling scheduled verifies on controller /c0 ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 set verify=enable
| Enabling scheduled verifies on controller /c0 ... Done.
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 set selftest=disable
| Sending commands to disable all selftests...done.  
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c0 set selftest=enable task=udma
| Sending commands to enable UDMA selftest...done. 
|
|
! Error: Could not open file /var/log/qv_mgmt.log
exit 0
$ qv_cli_sim /c1 set rebuild=disable
| Disabling scheduled rebuilds on controller /c1 ...Failed.
! Error: Could not open file /var/log/qv_mgmt.log
! (0x03:0x01D0): Invalid field in parameter list 
!
!
exit 1
$ qv_cli_sim /c1 add selftest=mon:1
! Error: Could not open file /var/log/qv_mgmt.log
! (0x03:0x01D0): Invalid field in parameter list 
!
!
exit 1
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Set Rebuild Task(controller=0, slot=1, start=Tue.05:00, duration=120): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Rebuild Task(controller=0, slot=1, start=delete: Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Verify Task(controller=0, slot=1, start=Sat.23:00, duration=240): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Verify Task(controller=0, slot=1, start=delete: Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Task(controller=0, slot=1, start=Mon.01:00): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Task(controller=0, slot=1, start=delete: Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Rebuild Schedule(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Rebuild Schedule(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Verify Schedule(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Enable Verify Schedule(controller=0): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Flags(controller=0, flags=0(DISABLED)): Success]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Flags(controller=0, flags=1(DMA)): Success]
| Mon Dec 14 01:39:18 2026 CLI [Disable Rebuild Schedule(controller=1): Failed]
| Mon Dec 14 01:39:18 2026 CLI [Set Selftest Task(controller=1, slot=1, start=Mon.01:00): Failed]
exit 0
