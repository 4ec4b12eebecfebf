# Texts from the controller with control bytes in them (0x00-0x1F, 0x7F)
# print those bytes escaped, as the management log writes them: \n, \r,
# \t by name, the others as \x and two hexadecimal digits; the rest of a
# text, a backslash and bytes above 0x7F included, is unchanged. A name
# typed with an escape sequence shows the same way in its progress line.
machine: control-texts.json

$ qv_cli_sim /c0 show model
| /c0 Model = QV-HR\x1B[2J6024
|
exit 0

$ qv_cli_sim /c0 show serial
| /c0 Serial Number = H7\x07\x7F0808
|
exit 0

# The escaped model is fitted to its column like any other text.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-HR\x1B[2J 2         2        1       0       3       2      OK       
|
exit 0

$ qv_cli_sim /c0/p0 show model serial
| /c0/p0 Model = QV\tSATA2\r1TB
| /c0/p0 Serial = WD-\x1B[31m01
|
exit 0

$ qv_cli_sim /c0/u0 show name serial
| /c0/u0 name = Db\x1B[2J\x01\xé    
| /c0/u0 serial number = SN\n0001             
|
exit 0

$ qv_cli_sim /c0/bbu show serial
| /c0/bbu Serial Number             = BB\x1B]0;x\x07
|
exit 0

$ qv_cli_sim /c0/u0 set "name=A[1mB"
| Naming unit /c0/u0 to [A\x1B[1mB] ... Done.
|
exit 0

$ qv_cli_sim /c0/u0 show name
| /c0/u0 name = A\x1B[1mB            
|
exit 0
