# Texts from an enclosure, from the controller's events and from a
# controller's refusal print their control bytes escaped, as names do: \n,
# \r, \t by name, the others as \x and two hexadecimal digits. A help text
# keeps its line ends and tabs. A text cut to its column is cut between
# whole escapes, never inside one. Every page-2 read of the enclosure is
# refused, in the controller's own words: the listing says its enclosure's
# status as a failed read.
machine: control-texts.json

# The model QV-OS8008iA and a 0x01 byte: its escape does not fit the column.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-OS8008iA  2         2        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c0/e0        0      0       0     0        1        
|
! Error: Cannot read /c0/e0.
! Refused\x07 by\x1B]0;x\x07 firmware page\x1B[1m2
!
exit 1

$ qv_cli_sim /c0/e0 show vendor prodid prodrev
| /c0/e0 Vendor = QU\x1BVEX  
| /c0/e0 Product ID = QV\x07JBOD\x1B[2J     
| /c0/e0 Product Revision = 0\x7F10
|
exit 0

$ qv_cli_sim /c0/e0 show diag
| /e0 Diagnostic Help Text = 
| Reseat\x1B[2J the module.
| Then	check the fans.\r
|
exit 0

$ qv_cli_sim /c0 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   [Sun Dec 13 2026 22:13:20]  INFO      Fan\x1B[5m failed: slot=\x07
|
exit 0

$ qv_cli_sim /c0/e0/pwrs0 show
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
! Refused\x07 by\x1B]0;x\x07 firmware page\x1B[1m2
!
!
exit 1
