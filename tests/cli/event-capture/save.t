# get capture writes every captured segment, in index order and each exactly
# the segment size long, to evtcapture_<controller>.dat in the working
# directory. The simulated controller holds, at offset i of segment k, the
# byte (k x 0x40 + i x 7) mod 256 (sim/README.md), so the expected bytes
# below are worked out from that rule.
machine: segments.json

# c0: three segments of 16 bytes, 48 bytes in all.
$ qv_cli_sim /c0 get capture
| Saving event capture data to evtcapture_c0.dat ... Done (3 segment(s)).
|
|
exit 0

$ od -A d -t x1 -v evtcapture_c0.dat
| 0000000 00 07 0e 15 1c 23 2a 31 38 3f 46 4d 54 5b 62 69
| 0000016 40 47 4e 55 5c 63 6a 71 78 7f 86 8d 94 9b a2 a9
| 0000032 80 87 8e 95 9c a3 aa b1 b8 bf c6 cd d4 db e2 e9
| 0000048
exit 0

# Saving again replaces the file.
$ qv_cli_sim /c0 get capture
| Saving event capture data to evtcapture_c0.dat ... Done (3 segment(s)).
|
|
exit 0

$ od -A d -t x1 -v evtcapture_c0.dat
| 0000000 00 07 0e 15 1c 23 2a 31 38 3f 46 4d 54 5b 62 69
| 0000016 40 47 4e 55 5c 63 6a 71 78 7f 86 8d 94 9b a2 a9
| 0000032 80 87 8e 95 9c a3 aa b1 b8 bf c6 cd d4 db e2 e9
| 0000048
exit 0

# c4: three whole segments of 32832 bytes make 98496. Around the first
# boundary: segment 0 from offset 32816 (32816 x 7 mod 256 = 0x50), then
# segment 1 from its start; the last 16 bytes are segment 2's from 32816
# (0x80 + 0x50 = 0xd0), and the file ends at 98496.
$ qv_cli_sim /c4 get capture
| Saving event capture data to evtcapture_c4.dat ... Done (3 segment(s)).
|
|
exit 0

$ od -A d -t x1 -v -j 32816 -N 32 evtcapture_c4.dat
| 0032816 50 57 5e 65 6c 73 7a 81 88 8f 96 9d a4 ab b2 b9
| 0032832 40 47 4e 55 5c 63 6a 71 78 7f 86 8d 94 9b a2 a9
| 0032848
exit 0

$ od -A d -t x1 -v -j 98480 evtcapture_c4.dat
| 0098480 d0 d7 de e5 ec f3 fa 01 08 0f 16 1d 24 2b 32 39
| 0098496
exit 0

# Nothing captured: an error, and no file.
$ qv_cli_sim /c1 get capture
! No events have been captured
!
!
exit 1

$ od evtcapture_c1.dat
! od: evtcapture_c1.dat: No such file or directory
exit 1

# A segment size of 0, one beyond the controller's 32832-byte segment, or a
# count beyond the int range is refused before a file is made.
$ qv_cli_sim /c2 get capture
! Invalid event capture segment size 0
!
!
exit 1

$ qv_cli_sim /c3 get capture
! Invalid event capture segment size 40000
!
!
exit 1

$ qv_cli_sim /c7 get capture
! Invalid event capture segment count -1
!
!
exit 1

$ od evtcapture_c3.dat
! od: evtcapture_c3.dat: No such file or directory
exit 1

# c5 refuses segment reads from the third on: the first save is whole, the
# second fails at its first segment and leaves the first file as it was,
# with no partial file beside it.
$ qv_cli_sim /c5 get capture
| Saving event capture data to evtcapture_c5.dat ... Done (2 segment(s)).
|
|
exit 0

$ qv_cli_sim /c5 get capture
| Saving event capture data to evtcapture_c5.dat ...
\
! (0x03:0x010C): Parameter index does not exist 
!
!
exit 1

$ od -A d -t x1 -v evtcapture_c5.dat
| 0000000 00 07 0e 15 1c 23 2a 31 38 3f 46 4d 54 5b 62 69
| 0000016 40 47 4e 55 5c 63 6a 71 78 7f 86 8d 94 9b a2 a9
| 0000032
exit 0

$ od evtcapture_c5.dat.tmp
! od: evtcapture_c5.dat.tmp: No such file or directory
exit 1

# c6's disk fills on the third write: the same.
$ qv_cli_sim /c6 get capture
| Saving event capture data to evtcapture_c6.dat ... Done (2 segment(s)).
|
|
exit 0

$ qv_cli_sim /c6 get capture
| Saving event capture data to evtcapture_c6.dat ...
\
! No space left on device
!
!
exit 1

$ od -A d -t x1 -v evtcapture_c6.dat
| 0000000 00 07 0e 15 1c 23 2a 31 38 3f 46 4d 54 5b 62 69
| 0000016 40 47 4e 55 5c 63 6a 71 78 7f 86 8d 94 9b a2 a9
| 0000032
exit 0

$ od evtcapture_c6.dat.tmp
! od: evtcapture_c6.dat.tmp: No such file or directory
exit 1
