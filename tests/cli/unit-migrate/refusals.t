# Every refusal of a migration comes before anything is sent, except the
# controller's own (a RAID-0 "migrated" to what it already is). Nothing of
# c2 changes, and only the request that reached the controller is logged.
machine: migrate.json

$ qv_cli_sim /c2/u3 migrate
! Error: (CLI:040) Invalid unit command value.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate disk=7
! Error: (CLI:040) Invalid unit command value.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid3 disk=7
! Error: (CLI:046) Invalid unit migration RAID type.
!
!
exit 1
$ qv_cli_sim /c0/u0 migrate type=raid5 disk=2
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
$ qv_cli_sim /c2/u5 migrate type=raid5 disk=13
! Error: (CLI:019) Invalid operation for the current state of the specified unit.
!
!
exit 1
$ qv_cli_sim /c2/u4 migrate type=raid5 disk=13
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1
$ qv_cli_sim /c2/u2 migrate type=raid5 disk=13:7
! Error: (CLI:045) Invalid unit migration path.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid1 disk=7
! Error: (CLI:045) Invalid unit migration path.
!
!
exit 1
$ qv_cli_sim /c2/u1 migrate type=single
! Error: (CLI:045) Invalid unit migration path.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid5
! Error: (CLI:010) Invalid number of ports/drives specified.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid5 disk=5:7
! Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid5 disk=7:7
! Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid5 disk=14
| The following drive(s) cannot be used [14].
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid5 disk=7 stripe=100
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid5 disk=7 stripe=4294967360
! Error: (CLI:027) Invalid stripe size specified.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid5 disk=7 group=4
! Error: (CLI:040) Invalid unit command value.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid50 disk=7:13:3:11:12 group=2
! Error: (CLI:030) Invalid RAID-50 disk group.
!
!
exit 1
$ qv_cli_sim /c2/u3 migrate type=raid5 disk=7-300
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c2/u6 migrate type=raid0
| Sending migration message to /c2/u6 ... Failed.
! (0x0B:0x005B): Source and destination units have the same drives, configuration and stripe size
!
!
exit 1
$ qv_cli_sim /c2/u6 migrate type=raid0 disk=
! Error: (CLI:142) Invalid drive(s) specified.
!
!
exit 1
$ qv_cli_sim /c2 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u1    SINGLE    OK             -       -       -       465.762   ON     OFF    
| u2    JBOD      OK             -       -       -       465.762   ON     OFF    
| u3    RAID-1    OK             -       -       -       465.762   ON     OFF    
| u4    SPARE     OK             -       -       -       465.762   -      OFF    
| u5    RAID-5    DEGRADED       -       -       64K     931.523   ON     OFF    
| u6    RAID-0    OK             -       -       64K     931.523   ON     OFF    
|
exit 0
$ qv_cli_sim --sim-cat /var/log/qv_mgmt.log
| Mon Dec 14 01:39:18 2026 CLI [Start Migrate Unit(controller=2, unit=6, drives=12 11, type=RAID 0, stripe=64, make os aware=yes): Failed]
exit 0
