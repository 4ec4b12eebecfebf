machine: ../../machines/family8-no-drives.json
# A paged port table counts the rows it printed: an empty port of a family-8
# controller prints none. c0 has no drive and never pauses; c1 pauses after
# its third printed row (p5), and with two lines a page after p4 and p6.
$ qv_cli_sim /c0 show pause lines=3
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
|
exit 0
$ qv_cli_sim /c1 show pause lines=3
<
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             -    465.76 GB SATA  0   -            QV-SATA2 500GB      
| p4    OK             -    465.76 GB SATA  4   -            QV-SATA2 500GB      
| p5    OK             -    465.76 GB SATA  5   -            QV-SATA2 500GB      
|
| <CR> to continue, q to quit...
| p6    OK             -    465.76 GB SATA  6   -            QV-SATA2 500GB      
|
exit 0
$ qv_cli_sim /c1 show drivestatus pause lines=2
<
< q
|
| Port Status         Unit Size      Type  Phy  Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             -    465.76 GB SATA  0   -            QV-SATA2 500GB      
| p4    OK             -    465.76 GB SATA  4   -            QV-SATA2 500GB      
|
| <CR> to continue, q to quit...
| p5    OK             -    465.76 GB SATA  5   -            QV-SATA2 500GB      
| p6    OK             -    465.76 GB SATA  6   -            QV-SATA2 500GB      
|
| <CR> to continue, q to quit...
|
exit 0
