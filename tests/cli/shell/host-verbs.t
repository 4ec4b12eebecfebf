# The host object's verbs, their help words and their refusals, on a machine
# without controllers.
machine: node7.json

$ qv_cli_sim show ver ver
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0

# A help word does not end the show words; an unknown one ends them after
# the earlier ones have run.
$ qv_cli_sim show help ver
|
|   show          
|   show ver      
|   show alarms   
|   show diag     
|   show rebuild                                              (Heron series)
|   show verify                                               (Heron series)
|   show selftest                                             (Heron series)
|
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
exit 0

$ qv_cli_sim show ver bogus
| CLI Version = 2.00.08.008
| API Version = 2.05.00.009
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim flush help extra
|
|   flush      
|
|
exit 0

$ qv_cli_sim flush c0
! Error: (CLI:091) Invalid flush command.
!
!
exit 1

$ qv_cli_sim rescan noscan help
|
|   rescan [noscan]
|
|
exit 0

$ qv_cli_sim rescan all
! Error: (CLI:089) Invalid rescan command.
!
!
exit 1

$ qv_cli_sim commit ?
|
|   commit                        (Windows only) (Also known as shutdown)
|
|
exit 0

$ qv_cli_sim commit c0
! Error: (CLI:093) Invalid commit command.
!
!
exit 1

$ qv_cli_sim shutdown
! Error: (CLI:041) Invalid shell command.
!
!
exit 1

$ qv_cli_sim update help
|
|   update fw=filename_with_path [force]                  (Heron series)
|
|
exit 0

$ qv_cli_sim update
! Error: (CLI:092) Invalid update command.
!
!
exit 1

# The host object's help word, reached through its path.
$ qv_cli_sim //node7.example.org help focus
|
|   focus URI    
|
|
exit 0
