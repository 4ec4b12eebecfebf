# A drive of a migrating unit whose unit could not be read is not taken out:
# the removal ends with the read's error and the drive stays in its unit.
# Once the fault is spent, the same removal is refused as the check says.
machine: remove-check-fails.json

$ qv_cli_sim /c0/p0 remove quiet
| Removing port /c0/p0 ... Failed.
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim /c1/p1 remove quiet
| Removing port /c1/p1 ... Failed.
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim /c2/p2 remove quiet
| Removing port /c2/p2 ... Failed.
! (0x03:0x0114): Out of memory 
!
!
exit 1

$ qv_cli_sim /c0/p0 remove quiet
| Removing port /c0/p0 ... Failed.
! Error: (CLI:088) Failed to export a drive which belongs to a migrating unit.
!
!
exit 1

$ qv_cli_sim /c0 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD000000041700      
| p1     OK               u0     465.76 GB   976773168     QD000100041707      
| p2     OK               u0     465.76 GB   976773168     QD000200041714      
| p3     OK               -      465.76 GB   976773168     QD000300041721      
|
exit 0

$ qv_cli_sim /c1 show drivestatus
|
| Port   Status           Unit   Size        Blocks        Serial
| ---------------------------------------------------------------
| p0     OK               u0     465.76 GB   976773168     QD010000041700      
| p1     OK               u0     465.76 GB   976773168     QD010100041707      
| p2     OK               u0     465.76 GB   976773168     QD010200041714      
| p3     OK               -      465.76 GB   976773168     QD010300041721      
|
exit 0

$ qv_cli_sim /c2 show drivestatus
|
| VPort Status         Unit Size      Type  Phy Encl-Slot    Model
| ------------------------------------------------------------------------------
| p0    OK             u0   465.76 GB SATA  0   -            QV-SATA2 500GB      
| p1    OK             u0   465.76 GB SATA  1   -            QV-SATA2 500GB      
| p2    OK             u0   465.76 GB SATA  2   -            QV-SATA2 500GB      
| p3    OK             -    465.76 GB SATA  3   -            QV-SATA2 500GB      
|
exit 0
