# Enclosures that report odd things. An SES enclosure of kind 2 from "AMI"
# gives its revision from INQUIRY bytes 37 to 40, as every AMI enclosure
# does; its help text page claims 2000 bytes but carries one line, a text
# cut short, which is not shown as the whole text but as one that cannot be
# read, said on standard error as a failed read (status 1). A SAF-TE slot holding a drive but naming port 0xFF has no port to
# show.
machine: odd-pages.json

$ qv_cli_sim /c0/e0 show vendor prodid prodrev
| /c0/e0 Vendor = AMI     
| /c0/e0 Product ID = QV-AMI-JBOD     
| /c0/e0 Product Revision = 7.2a
|
exit 0

$ qv_cli_sim /c0/e0 show diag
| There is no enclosure help text for /e0 or the help text is not available.
|
! Error: Cannot read /c0/e0.
! (0x09:0x0005): Input/output error
!
exit 1

$ qv_cli_sim /e1 show slots
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     OK              /c1/p0        Off           
| slot1     OK              -             Off           
| slot2     NO-DEVICE       -             Off           
|
exit 0

