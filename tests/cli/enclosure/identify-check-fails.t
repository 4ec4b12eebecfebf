# The identify check (read the indicator, switch it on, read it back, put
# the first reading back, tried twice) under refusals. When both writes that
# put the first reading back are refused, the indicator is left on: the
# command fails with the refusal, shows no state, and names the indicator
# left on with the command that switches it off, the refusal said once. When
# the read-back is refused, the first reading still goes back and the
# indicator shows as it was.
machine: identify-check-fails.json

# The second and third SEND DIAGNOSTIC, the restoring write and its second
# try, are refused.
$ qv_cli_sim /c0/e0/fan0 show identify
! (0x03:0x010A): Logical unit not present 
!
!
! Error: /c0/e0/fan0 is left with its identify on: the identify check could not switch it off again. To put it right: /c0/e0/fan0 set identify=off.
!
exit 1

# It was left on, and shows so: the next check puts back what it read.
$ qv_cli_sim /c0/e0/fan0 show identify
| /c0/e0/fan0 Identify status = On
|
exit 0

# The way back the note names switches it off.
$ qv_cli_sim /c0/e0/fan0 set identify=off
| Setting Fan Identify on /c0/e0/fan0 to [off] ... Done.
|
|
exit 0

# The 18th status-page read, this check's read-back, is refused.
$ qv_cli_sim /c0/e0/pwrs0 show identify
| /c0/e0/pwrs0 Identify status = Off
|
exit 0

$ qv_cli_sim /c0/e0 show fans pwrs
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        OK              ON      3      5000    Off     
| fan1        OK              ON      2      2000    Off     
| fan2        OFF             OFF     0      0       Off     
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
| pwrs0        OK             on     OK             OK             Off     
| pwrs1        OFF            off    -              -              Off     
|
exit 0

# The same on family 6, whose stand-alone enclosure is typed without its
# controller in the way back.
$ qv_cli_sim /e1/fan0 show identify
! (0x03:0x010A): Logical unit not present 
!
!
! Error: /c1/e1/fan0 is left with its identify on: the identify check could not switch it off again. To put it right: /e1/fan0 set identify=off.
!
exit 1

$ qv_cli_sim /e1/fan0 show identify
| /c1/e1/fan0 Identify status = On
|
exit 0
