# A SAF-TE enclosure answers a drive in none of its slots with a slot of no
# index: the drive's Encl-Slot shows no slot, as on SES, and its identify is
# N/A.
machine: safte-no-slot.json

$ qv_cli_sim /c0 show
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             -    465.76 GB SATA  -   /c0/e1/slt0  QV-SATA2 500GB      
| p1    OK             -    465.76 GB SATA  -   -            QV-SATA2 500GB      
|
exit 0

$ qv_cli_sim /c0/p1 show identify
| /c0/p1 Identify Status = N/A
|
exit 0
