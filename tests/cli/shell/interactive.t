# The interactive loop: lines at the host prompt, lower-cased; an error is
# followed by one empty line and the loop goes on; quit or the end of input
# ends it with status 0.
machine: node7.json

$ qv_cli_sim
< focus c0
< focus ..
< FOCUS //node7.example.org
< show ver
< /c0/u1 show
< help nosuchtopic
< quit
< show
| //node7> //node7> 
| //node7> 
| //node7.example.org> CLI Version = 2.00.08.008
| API Version = 2.05.00.009
|
| //node7.example.org> //node7.example.org> //node7.example.org> 
\
! Error: (CLI:003) Specified controller does not exist.
!
! Error: (CLI:003) Specified controller does not exist.
!
! Error: (CLI:013) Invalid argument to the help command.
!
exit 0

# End of input at the prompt: the prompt stays without a line end. A
# comment and an empty line print nothing; the focus target arrives
# lower-cased.
$ qv_cli_sim
< #
<
< focus //NODE7
| //node7> //node7> //node7> 
| //node7> 
\
exit 0

# A quit word with more words ends the loop through the executor.
$ qv_cli_sim
< quit now
< show
| //node7> 
\
exit 0

# QUIT is lower-cased first and ends the loop.
$ qv_cli_sim
< QUIT
< show
| //node7> 
\
exit 0

# The focus command's refusals leave the focus where it was; ".." at the
# host object and "/" are no errors.
$ qv_cli_sim
< focus
< focus c0 u1
< focus //
< focus /x
< focus //other
< focus ..
< focus /
< focus ./c0
| //node7> //node7> //node7> //node7> //node7> //node7> 
| //node7> 
| //node7> //node7> 
\
! Error: (CLI:042) Invalid shell command URI specified.
!
! Error: (CLI:042) Invalid shell command URI specified.
!
! Error: (CLI:044) Invalid shell command value.
!
! Error: (CLI:044) Invalid shell command value.
!
! Error: (CLI:054) Remote services are not supported with this software.
!
! Error: (CLI:002) Syntax Error.
!
exit 0
