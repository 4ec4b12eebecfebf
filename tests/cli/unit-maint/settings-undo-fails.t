# A change of two parts whose second part fails, and whose first part then
# cannot be taken back: the failure's own error ends the command, then what
# is left is named with the take-back's error; exit 1. On both command sets:
# a verify start whose task is refused and whose stop is refused too; AV mode
# switched on while LBA reordering stays on; a holdfast policy written in
# part; the older task rate written in part. Each is named with the command
# that puts it right, as typed; each such command does.
machine: settings-undo-fails.json

$ qv_cli_sim /c0/u0 start verify
| Sending start verify message to /c0/u0 ... Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
! Error: /c0/u0 is left verifying: the verify could not be stopped again. To put it right: /c0/u0 stop verify.
! (0x0E:0x04C1): SGL has too many entries
!
exit 1
$ qv_cli_sim /c0/u0 show status
| /c0/u0 status = VERIFYING
|
exit 0
$ qv_cli_sim /c1 set avmode=on
| Enabling AV Mode Policy on /c1... Failed.
! Unit busy 
!
!
! Error: /c1 is left in AV mode with LBA reordering on: it could not be set back. To put it right: /c1 set avmode=off.
! Unit busy 
!
exit 1
$ qv_cli_sim /c1/u0 set holdfast=protect
| Setting Command Holdfast Policy for unit /c1/u0 to [protect] ... Failed.
! Unit busy 
!
!
! Error: /c1/u0 is left with a holdfast policy of two modes: it could not be set back. To put it right: /c1/u0 set holdfast=balance.
! Unit busy 
!
exit 1
$ qv_cli_sim /c1/u0 show holdfast
| /c1/u0 Holdfast Policy = unknown     
|
exit 0
$ qv_cli_sim set rebuild c0 1
| Setting Rebuild Rate on /c0 to 1 (Fastest Rebuild)...Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
! Error: /c0 is left at a task rate of two levels: it could not be set back. To put it right: set rebuild c0 3.
! (0x0E:0x04C1): SGL has too many entries
!
exit 1
$ qv_cli_sim /c0/u0 stop verify
| Stopped verify on /c0/u0
|
exit 0
$ qv_cli_sim /c0/u0 show status
| /c0/u0 status = OK
|
exit 0
$ qv_cli_sim /c1 set avmode=off
| Disabling AV Mode Policy on /c1... Done.
|
exit 0
$ qv_cli_sim /c1 show avmode
| /c1 AV Mode Policy = off
|
exit 0
$ qv_cli_sim /c1/u0 set holdfast=balance
| Setting Command Holdfast Policy for unit /c1/u0 to [balance] ... Done.
|
exit 0
$ qv_cli_sim /c1/u0 show holdfast
| /c1/u0 Holdfast Policy = balance     
|
exit 0
$ qv_cli_sim set rebuild c0 3
| Setting Rebuild Rate on /c0 to 3 (Balanced Rebuild and I/O )...Done.
|
|
exit 0
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         2        1       0       3       -      -        
| c1    QV-HR6024    24        2        1       0       3       2      -        
|
exit 0
