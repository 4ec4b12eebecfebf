# What the set verb refuses, and where. Value and confirmation-word faults
# are caught before anything is printed; a keyword the family does not
# have is an unknown word; a setter's own refusal follows its progress
# line and "Failed."; the first failing keyword ends the command.

$ qv_cli_sim /c2/u0 set
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set cache=maybe
! Error: (CLI:081) Invalid unit set cache command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set cache=on autoverify=on
! Error: (CLI:081) Invalid unit set cache command.
!
!
exit 1

$ qv_cli_sim /c2/u0 show cache
| /c2/u0 Cache State = on        
|
exit 0

$ qv_cli_sim /c2/u0 set nocache=off
| Setting Write Cache Policy on /c2/u0 to [off] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 set rename=db2
| Naming unit /c2/u0 to [db2] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show cache name
| /c2/u0 Cache State = off       
| /c2/u0 name = db2                  
|
exit 0

$ qv_cli_sim /c2/u0 set autoverify=maybe
! Error: (CLI:082) Invalid unit set autoverify command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set ignoreecc=yes
! Error: (CLI:083) Invalid unit set ignoreECC command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set qpolicy=1
! Error: (CLI:106) Invalid unit set queuing policy command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set holdfast=bogus
! Error: (CLI:108) Invalid unit set holdfast policy command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set holdfast=perform now
! Error: (CLI:081) Invalid unit set cache command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set writedpo=sometimes
! Error: (CLI:081) Invalid unit set cache command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set fastmend=none
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set fastmend=all later
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1

$ qv_cli_sim /c2/u0 set name=123456789012345678901
| Naming unit /c2/u0 to [123456789012345678901] ... Failed.
! Error: (CLI:101) Specified unit name is too long.
!
!
exit 1

$ qv_cli_sim /c2/u0 show name
| /c2/u0 name = db2                  
|
exit 0

$ qv_cli_sim /c2/u0 set name=ok autoverify=on bogus
| Naming unit /c2/u0 to [ok] ... Done.
| Setting Auto-Verify Policy on /c2/u0 to [on] ... Done.
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1

$ qv_cli_sim /c2/u0 show name autoverify
| /c2/u0 name = ok                   
| /c2/u0 Auto Verify Policy = on        
|
exit 0

$ qv_cli_sim /c2/u7 set ignoreecc=on
| Setting Ignore ECC Policy on /c2/u7 to [on] ... Failed.
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1

$ qv_cli_sim /c2/u7 set fastmend=all
| The Fastmend setting cannot be changed for this array type.
|
exit 0

$ qv_cli_sim /c2/u5 set qpolicy=on
| Setting Command Queuing Policy for unit /c2/u5 to [on] ... Failed.
! Error: (CLI:106) Invalid unit set queuing policy command.
!
!
exit 1

$ qv_cli_sim /c2/u5 set holdfast=balance
| Setting Command Holdfast Policy for unit /c2/u5 to [balance] ... Failed.
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1

$ qv_cli_sim /c2/u4 set ignoreecc=off
| Setting Ignore ECC Policy on /c2/u4 to [off] ... Failed.
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1

$ qv_cli_sim /c1/u0 set holdfast=balance
| Setting Command Holdfast Policy for unit /c1/u0 to [balance] ... Failed.
! Error: (CLI:108) Invalid unit set holdfast policy command.
!
!
exit 1

$ qv_cli_sim /c1/u0 set qpolicy=on
| Setting Command Queuing Policy for unit /c1/u0 to [on] ... Failed.
! Error: (CLI:106) Invalid unit set queuing policy command.
!
!
exit 1

$ qv_cli_sim /c1/u0 set identify=on
| Sending Identify request for unit /c1/u0 to [on] ... Failed.
! Error: (CLI:105) Invalid unit set identify command.
!
!
exit 1

$ qv_cli_sim /c1/u0 set fastmend=all
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1

$ qv_cli_sim /c1/u0 set writedpo=force
| Write DPO is not supported.
|
exit 0

$ qv_cli_sim /c0/u0 set autoverify=on
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1

$ qv_cli_sim /c0/u0 set name=x
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1

$ qv_cli_sim /c0/u0 set writedpo=force
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1

$ qv_cli_sim /c0/u3 set cache=on
| Setting Write Cache Policy on /c0/u3 to [on] ... Failed.
! (0x0B:0x002A): Write cache not supported
!
!
exit 1

$ qv_cli_sim /c2/u0 set help
|   /cx/ux set autoverify=on|off                (Heron series)
|   /cx/ux set cache=on|off [quiet]                  
|   /cx/ux set ignoreECC=on|off                 (Heron series)
|   /cx/ux set name=string                      (Heron series)
|   /cx/ux set qpolicy=on|off                    (Heron-B/C/D)
|   /cx/ux set holdfast=protect|balance|perform [quiet]      
|                                                (Heron-B/C/D)
|   /cx/ux set identify=on|off                   (Heron-B/C/D)
|   /cx/ux set fastmend=all|rebuild|disable (Heron-C/D only)
|                                 [quiet] for 'disable' option
|
|
exit 0

$ qv_cli_sim /c2/u0 set bogus help
! Error: (CLI:080) Invalid unit set command.
!
!
exit 1
