# C1 controls (U+0080 to U+009F, two bytes each in UTF-8; U+009B opens an
# escape sequence as ESC [ does) from an enclosure, from the controller's
# events and from a controller's refusal print escaped byte by byte, as \x
# and two hexadecimal digits, as the C0 controls do; other UTF-8 (ä, ü, ó,
# €, –) prints as it is. A byte left of a character cut by its field (the
# revision's four bytes end inside U+009F) is escaped. A model cut to its
# column ends before a character that does not fit whole. A refusal whose
# texts have no terminator is read to the end of the packet's status area,
# never into the command behind it. The listing says its enclosure's
# refused status as a failed read.
machine: c1-controls.json

# The model QV-OS8008iA€: the euro sign's three bytes do not fit the column.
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
! Refused\xC2\x90 by firmware – ok page\xC2\x9B1m2
!
exit 1

$ qv_cli_sim /c0/e0 show vendor prodid prodrev
| /c0/e0 Vendor = QU\xC2\x9BVEX 
| /c0/e0 Product ID = Gehäuse\xC2\x85€   
| /c0/e0 Product Revision = \xC2\x801\xC2
|
exit 0

$ qv_cli_sim /c0/e0 show diag
| /e0 Diagnostic Help Text = 
| Reseat\xC2\x9B2J the módule.
| Then\xC2\x90check the fans.
|
exit 0

$ qv_cli_sim /c0 show alarms
|
| Ctl  Date                        Severity  Alarm Message
| ------------------------------------------------------------------------------
| c0   [Sun Dec 13 2026 22:13:20]  INFO      Lüfter\xC2\x9D failed: slot=\xC2\x9B5m
|
exit 0

$ qv_cli_sim /c0/e0/pwrs0 show
|
| PowerSupply  Status         State  Voltage        Current        Identify
| ---------------------------------------------------------------------------
! Refused\xC2\x90 by firmware – ok page\xC2\x9B1m2
!
!
exit 1

# The refusal's texts fill bytes 26 to 127 with "ab": 102 characters, then
# the table's words for the code come first.
$ qv_cli_sim /c0 show stagger
! (0x03:0x010A): Logical unit not present ababababababababababababababababababababababababababababababababababababababababababababababababababab
!
!
exit 1
