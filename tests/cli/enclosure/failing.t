# Enclosures that fail: e0 cannot send its configuration page, so it is
# listed but none of its elements can be found (each of its two objects, the
# controller's and the listing's, says so); e2 cannot send its status page,
# so its rows show placeholders until a sensor's status ends the command.
# The firmware's refusal (0x010A) answers none of these reads: each is said
# on standard error as a failed read (status 1), a slot whose status was
# refused leaves the drive count unread, and a fan's refused speed and
# identify are not "not supported".
machine: failing.json

$ qv_cli_sim show
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c0    QV-OS8008i   2         2        0       0       3       2      -        
|
| Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  
| -----------------------------------------------------
| Error: Enclosure elements discovery fail.
| /c0/e2        1      -       1     1        0        
|
! Error: Cannot read /c0/e0.
! (0x03:0x010A): Logical unit not present 
!
! Error: Cannot read /c0/e2.
! (0x03:0x010A): Logical unit not present 
!
! Error: Cannot read /c0/e2/slot0.
! (0x03:0x010A): Logical unit not present 
!
exit 1

$ qv_cli_sim /c0/e2 show
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
|
| Encl        Status      
| ---------------------------
| /c0/e2      -           
|
|                                     ---Speed--- 
| Fan         Status          State   Step   RPM     Identify
| ------------------------------------------------------------
| fan0        -               -       -      -       -       
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
! (0x03:0x010A): Logical unit not present 
!
!
! Error: Cannot read /c0/e2.
! (0x03:0x010A): Logical unit not present 
!
! Error: Cannot read /c0/e2/slot0.
! (0x03:0x010A): Logical unit not present 
!
! Error: Cannot read /c0/e2/fan0.
! (0x03:0x010A): Logical unit not present 
!
! Error: Cannot read /c0/e2/temp0.
! (0x03:0x010A): Logical unit not present 
!
exit 1

$ qv_cli_sim /c0/e2/slot0 show
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
|
| Slot      Status          (V)Port       Identify
| --------------------------------------------------
| slot0     -               -             -             
|
! Error: Cannot read /c0/e2/slot0.
! (0x03:0x010A): Logical unit not present 
!
exit 1

# A fan setting that fails is an error like any other; only a setting the
# enclosure refuses (speed 0 on SES) is "not supported".
$ qv_cli_sim /c0/e2/fan0 set speed=2
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
! (0x03:0x010A): Logical unit not present 
!
!
exit 1

$ qv_cli_sim /c0/e2/fan0 set identify=on
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Setting Fan Identify on /c0/e2/fan0 to [on] ... Failed.
! (0x03:0x010A): Logical unit not present 
!
!
exit 1

$ qv_cli_sim /c0/e2/fan0 set speed=0
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Setting of fan speed not supported.
|
exit 0

$ qv_cli_sim /c0/e2/temp0 show
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
| Error: Cannot get fan ID list from API
| Error: Cannot get slot ID list from API
| Error: Cannot get power supply ID list from API
| Error: Cannot get temp sensor ID list from API
|
| TempSensor    Status         Temperature     Identify 
| --------------------------------------------------------
! (0x03:0x010A): Logical unit not present 
!
!
! Error: Cannot read /c0/e2/temp0.
! (0x03:0x010A): Logical unit not present 
!
exit 1

