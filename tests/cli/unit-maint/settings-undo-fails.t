# A change of two parts whose second part fails, and whose first part then
# cannot be taken back: the failure's own error ends the command, then what
# is left is named with the take-back's error; exit 1. On both command sets:
# a verify start whose task is refused and whose stop is refused too; AV mode
# switched on while LBA reordering stays on; a holdfast policy written in
# part.
machine: settings-undo-fails.json

$ qv_cli_sim /c0/u0 start verify
| Sending start verify message to /c0/u0 ... Failed.
! (0x0E:0x04C1): SGL has too many entries
!
!
! Error: /c0/u0 is left verifying: the verify could not be stopped again.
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
! Error: /c1 is left in AV mode with LBA reordering on: it could not be set back.
! Unit busy 
!
exit 1
$ qv_cli_sim /c1/u0 set holdfast=protect
| Setting Command Holdfast Policy for unit /c1/u0 to [protect] ... Failed.
! Unit busy 
!
!
! Error: /c1/u0 is left with a holdfast policy of two modes: it could not be set back.
! Unit busy 
!
exit 1
$ qv_cli_sim /c1/u0 show holdfast
| /c1/u0 Holdfast Policy = unknown     
|
exit 0
