# Malformed setting values get their message and change nothing; keyword
# overlaps reach the receiver the keyword order gives; words before a failing
# word stay applied.

# Carving sizes: the range, the leading number, and numbers that would wrap.
$ qv_cli_sim /c2 set carvesize=1023
! Error: (CLI:134) Invalid controller LUN carving size specified.
!
!
exit 1

$ qv_cli_sim /c2 set carvesize=32769
! Error: (CLI:134) Invalid controller LUN carving size specified.
!
!
exit 1

$ qv_cli_sim /c2 set carvesize=4294968320
! Error: (CLI:134) Invalid controller LUN carving size specified.
!
!
exit 1

$ qv_cli_sim /c2 set carvesize=-2048
! Error: (CLI:134) Invalid controller LUN carving size specified.
!
!
exit 1

$ qv_cli_sim /c2 set carvesize
! Error: (CLI:134) Invalid controller LUN carving size specified.
!
!
exit 1

$ qv_cli_sim /c2 show carvesize
| /c2 Auto-Carving Size = 2048 GB
|
exit 0

$ qv_cli_sim /c2 set carvesize=1024abc
| Setting Auto-Carving Size on /c2 to [1024abc GB] ... Done.
|
exit 0

$ qv_cli_sim /c2 show carvesize
| /c2 Auto-Carving Size = 1024 GB
|
exit 0

# Spin-up and stagger numbers: digits only, within the family's limits.
$ qv_cli_sim /c2 set stagger=abc
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 set stagger=-1
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 set stagger=61
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 set spinup=4294967297
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 set spinup=0
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 show spinup stagger
| /c2 Disk Spinup Policy = 1
| /c2 Spinup Stagger Time Policy (sec) = 2
|
exit 0

# The word before the failing one is applied; the one after is not reached.
$ qv_cli_sim /c2 set spinup=3 stagger=99 avmode=on
| Setting Disk Spinup Policy on /c2 to [3] ... Done.
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 set autorebuild=off bogus
| Setting Auto-Rebuild Policy on /c2 to off ... Done.
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 show spinup autorebuild avmode
| /c2 Disk Spinup Policy = 3
| /c2 Auto-Rebuild Policy = off
| /c2 AV Mode Policy = off
|
exit 0

# Rates: 1 to 5 only, as a whole number.
$ qv_cli_sim /c1 set rebuild=6
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim /c1 set rebuild=3x
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim /c1 set verify=4294967299
! Error: (CLI:014) Invalid argument to the set command.
!
!
exit 1

$ qv_cli_sim /c1 set rebuild=-1
! Error: (CLI:063) Invalid set rebuild command.
!
!
exit 1

$ qv_cli_sim /c1 set rebuild=
! Error: (CLI:063) Invalid set rebuild command.
!
!
exit 1

# Overlaps: autorebuild= is the auto-rebuild policy, never the rebuild rate;
# autoverify= holds verify=, so the verify policy takes it.
$ qv_cli_sim /c2 set autorebuild=1
| Setting Auto-Rebuild Policy on /c2 to 1 ... Failed.
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 set autoverify=on
! Error: (CLI:064) Invalid set verify command.
!
!
exit 1

$ qv_cli_sim /c2 set autoverify=3
| Setting Verify Rate on /c2 to 3 (Balanced Verify and I/O )...Done.
|
exit 0

# The schedule switches of the policies.
$ qv_cli_sim /c2 set rebuild=enable
| Enabling scheduled rebuilds on controller /c2 ...Done.
|
exit 0

$ qv_cli_sim /c2 set verify=disable
| Disabling scheduled verifies on controller /c2 ... Done.
|
exit 0

# Policy words: only the exact values.
$ qv_cli_sim /c2 set autocarve
| Setting Auto-Carving Policy on /c2 to autocarve ... Failed.
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c2 set exportjbod=yes
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c1 set ondegrade=off
! Error: (CLI:033) Invalid controller command value.
!
!
exit 1

$ qv_cli_sim /c1 set ignorefuawrite=on avmode=on
! Error: (CLI:062) Invalid set command.
!
!
exit 1

$ qv_cli_sim /c1 set ignorefuawrite=yes
! Error: (CLI:062) Invalid set command.
!
!
exit 1

$ qv_cli_sim /c1 set forcedrivecacheon=on bogus
! Error: (CLI:062) Invalid set command.
!
!
exit 1

$ qv_cli_sim /c1 set forcedrivecacheon=1
! Error: (CLI:062) Invalid set command.
!
!
exit 1

$ qv_cli_sim /c1 set lbareorder=maybe
! Error: (CLI:031) Invalid controller command.
!
!
exit 1

$ qv_cli_sim /c1 show ignorefuawrite forcedrivecacheon lbareorder avmode
| /c1 Ignore FUA on Write Policy = ON
| /c1 Force Drive Cache On       = OFF
| /c1 LBA Reordering state = on
| /c1 AV Mode Policy = off
|
exit 0
