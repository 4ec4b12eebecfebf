# The words of remove, export, del and deleteunit; import does nothing.
machine: maint.json

$ qv_cli_sim /c1/u0 del force
! Error: (CLI:078) Invalid unit del command.
!
!
exit 1
$ qv_cli_sim /c1/u0 export x
! Error: (CLI:079) Invalid unit export command.
!
!
exit 1
$ qv_cli_sim /c1/u0 remove noscan help
|   /cx/ux remove [noscan] [quiet]
|
exit 0
$ qv_cli_sim /c1/u0 import
|
exit 0
$ qv_cli_sim /c1/u0 import all of it
|
exit 0
$ qv_cli_sim /c1 remove
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c1 remove u0 now
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c1 remove u0 noscan now
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c1 remove u0x
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c1 remove p11
| Removing port /c1/p11 ... Failed.
! (0x0B:0x002E): Port empty
!
!
exit 1
$ qv_cli_sim /c1 remove p3
| Removing port /c1/p3 ... Failed.
! (0x0B:0x0030): Remove operation invalid for unit
!
!
exit 1
$ qv_cli_sim /c1 remove p1x
! Error: (CLI:009) Invalid port specified.
!
!
exit 1
$ qv_cli_sim /c1 remove x0
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c1 remove u9
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
# The delete names the unit before it looks it up.
$ qv_cli_sim /c1 deleteunit u9
| Deleting unit c1/u9 ...
\
! Error: (CLI:006) Specified unit does not exist.
!
!
exit 1
$ qv_cli_sim maint deleteunit c1 u0 noscan now
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim maint deleteunit c1 u0 later
! Error: (CLI:016) Invalid argument to the maint command.
!
!
exit 1
$ qv_cli_sim /c1/u0 shw
! Error: (CLI:038) Invalid unit command.
!
!
exit 1
$ qv_cli_sim /c1/u0
! Error: (CLI:039) Invalid unit command syntax.
!
!
exit 1
$ qv_cli_sim /c1 show unitstatus
|
| Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
| ------------------------------------------------------------------------------
| u0    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u1    RAID-1    DEGRADED       -       -       -       465.762   ON     OFF    
| u2    RAID-5    OK             -       -       64K     931.523   ON     OFF    
| u3    JBOD      OK             -       -       -       465.762   ON     OFF    
| u4    RAID-0    OK             -       -       64K     465.762   ON     OFF    
|
exit 0
