# The older family (c0 of the demo machine) has none of these settings:
# every keyword is refused before anything is printed or sent.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c0 set exportjbod=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set ondegrade=follow
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set spinup=2
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set stagger=3
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set autocarve=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set carvesize=2048
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set autorebuild=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set rebuild=2
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set verify=2
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set ignorefuawrite=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set forcedrivecacheon=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set avmode=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set autodetect=on disk=0
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 set lbareorder=on
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

# The values it cannot report.
$ qv_cli_sim /c0 show exportjbod ondegrade spinup stagger autocarve ignorefuawrite forcedrivecacheon avmode lbareorder
| /c0 JBOD Export Policy = Not Supported
| /c0 Cache on Degrade Policy = Not Supported
| /c0 Disk Spinup Policy = Not Supported
| /c0 Spinup Stagger Time Policy (sec) = Not Supported
| /c0 Auto-Carving Policy = Not Supported.
| /c0 Ignore FUA on Write Policy = Not Supported
| /c0 Force Drive Cache On       = Not Supported
| /c0 AV Mode Policy = Not Supported
| /c0 LBA Reordering state = Not Supported
|
exit 0

$ qv_cli_sim /c0 show carvesize
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 show autorebuild
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

$ qv_cli_sim /c0 show ctlbus
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1

# Its one task rate is set with the old-style verb; there is no verify rate
# of its own.
$ qv_cli_sim set rebuild c0 2
| Setting Rebuild Rate on /c0 to 2 (Faster Rebuild)...Done.
|
|
exit 0

$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-LK7508    8         8        4       2       2       -      -        
| c1    QV-HR4008    8         8        3       0       3       2      OK       
| c2    QV-HR6024    24        24       8       4       3       2      WeakBat  
| c3    QV-OS8008i   8         8        2       2       3       2      Charging 
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| /c3/e0        8      2       2     2        2        
| e0            24     24      3     3        2        
|
exit 0

$ qv_cli_sim set verify c0 2
! Error: (CLI:024) Invalid operation(s) for the specified controller.
!
!
exit 1
