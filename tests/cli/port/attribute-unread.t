# A drive attribute that cannot be read shows unread, its read said once for
# the port on standard error, exit 1; the attributes after it are still read
# and shown, none left out and no line cut off: the identify bit, the
# power-on hours (which no longer end the list) and the model.
machine: attribute-unread.json

$ qv_cli_sim /c0/p1 show identify pohrs temperature
| /c0/p1 Identify Status = -
| /c0/p1 Power On Hours = -
| /c0/p1 Temperature = 31 deg C
|
! Error: Cannot read /c0/p1.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /c0/p0 show model firmware serial
| /c0/p0 Model = -
| /c0/p0 Firmware Version = 3.AAE
| /c0/p0 Serial = QD000000041700
|
! Error: Cannot read /c0/p0.
! (0x09:0x0005): Input/output error
!
exit 1
