# An interactive line longer than 254 characters runs whole and the loop goes
# on. Cut at 254 characters, this one would have asked for the general help.
machine: node7.json

$ qv_cli_sim
< help                                                                                                                                                                                                                                                                            nosuchtopic
< help quit
| //node7> //node7> 
|   quit
|     Synonyms: q exit
|
| //node7> 
\
! Error: (CLI:013) Invalid argument to the help command.
!
exit 0
