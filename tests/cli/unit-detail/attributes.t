# Each attribute word, in the order typed, and what each family refuses.
# A refusal ends the command before its line; a value that cannot be read
# (Holdfast on family 4) leaves the label on standard output and the error,
# then an empty line, on standard error, and the listing goes on.
# The demo machine's tasks stand still here, at the progress it starts with.
env: QV_SIM_TASK_STEP=0

$ qv_cli_sim /c2/u0 show status rebuildstatus verifystatus initializestatus
| /c2/u0 status = OK
| /c2/u0 is not rebuilding, its current state is OK
| /c2/u0 is not verifying, its current state is OK
| /c2/u0 is initialized.
|
exit 0

$ qv_cli_sim /c2/u1 show rebuildstatus verifystatus
| /c2/u1 is rebuilding with percent completion = 70%
| /c2/u1 is not verifying, its current state is REBUILDING
|
exit 0

$ qv_cli_sim /c2/u2 show initializestatus verifystatus
| /c2/u2 is initializing with Percent Completion = 60%
| /c2/u2 is not verifying, its current state is INITIALIZING
|
exit 0

$ qv_cli_sim /c3/u1 show rebuildstatus verifystatus status
| /c3/u1 is rebuilding with percent completion = 20%(A)
| /c3/u1 is not verifying, its current state is REBUILDING
| /c3/u1 status = REBUILDING
|
exit 0

$ qv_cli_sim /c0/u0 show initializestatus rebuildstatus
| /c0/u0 is not initializing. Its current state is REBUILDING
| /c0/u0 is rebuilding with percent completion = 75%
|
exit 0

$ qv_cli_sim /c2/u0 show volumes name serial ignoreecc autoverify cache
| /c2/u0 volume(s) = 1
| /c2/u0 name = archive              
| /c2/u0 serial number = QU020000093100       
| /c2/u0 Ignore ECC policy = off       
| /c2/u0 Auto Verify Policy = off       
| /c2/u0 Cache State = on        
|
exit 0

$ qv_cli_sim /c2/u0 show qpolicy holdfast identify parity
| /c2/u0 Command Queuing Policy = on        
| /c2/u0 Holdfast Policy = balance     
| /c2/u0 Identify status = off
| /c2/u0 Parity Number = 2         
|
exit 0

$ qv_cli_sim /c2/u0 show writedpo fastmend fmd
| /c2/u0 Write DPO policy setting = ignore
| /c2/u0 Fastmend setting = all
| /c2/u0 Fastmend setting = all
|
exit 0

$ qv_cli_sim /c2/u2 show parity
| /c2/u2 Parity Number = Not Supported
|
exit 0

$ qv_cli_sim /c2/u5 show qpolicy cache
| /c2/u5 Command Queuing Policy = N/A       
| /c2/u5 Cache State = on        
|
exit 0

$ qv_cli_sim /c2/u5 show holdfast
! Error: (CLI:025) Invalid operation(s) for the specified unit.
!
!
exit 1

$ qv_cli_sim /c1/u0 show holdfast status
| /c1/u0 Holdfast Policy = /c1/u0 status = VERIFYING
|
! Error: (CLI:109) Invalid unit show holdfast policy command.
!
exit 0

$ qv_cli_sim /c1/u0 show qpolicy
! Error: (CLI:107) Invalid unit show queuing policy command.
!
!
exit 1

$ qv_cli_sim /c1/u0 show fastmend
| Fastmend is not supported.
|
exit 0

$ qv_cli_sim /c0/u0 show status name
| /c0/u0 status = REBUILDING
! Error: (CLI:102) Invalid unit show name command.
!
!
exit 1

$ qv_cli_sim /c0/u0 show volumes
! Error: (CLI:104) Invalid unit show volume command.
!
!
exit 1

$ qv_cli_sim /c0/u0 show serial
! Error: (CLI:102) Invalid unit show name command.
!
!
exit 1

$ qv_cli_sim /c0/u3 show cache
| /c0/u3 Cache State = 
! (0x0B:0x002A): Write cache not supported
!
exit 0

$ qv_cli_sim /c2/u4 show ignoreecc
| /c2/u4 Ignore ECC policy = 
! (0x0B:0x0052): Invalid unit configuration for ECC policy
!
exit 0

$ qv_cli_sim /c2/u0 show status bogus
| /c2/u0 status = OK
! Error: (CLI:066) Invalid unit show command option.
!
!
exit 1

$ qv_cli_sim /c2/u0 show Status
| /c2/u0 status = OK
|
exit 0

$ qv_cli_sim /c2/u0 show help
|
|   /cx/ux show
|   /cx/ux show Attribute [Attribute ...]       where Attribute is:
|               initializestatus|cache|name(Heron series)|
|               qpolicy(Heron-B/C/D)|volumes(Heron series)|
|               rebuildstatus|serial(Heron series)|status|
|               holdfast(Heron-B/C/D)|verifystatus|
|               autoverify(Heron series)|ignoreECC(Heron series)|
|               identify(Heron-B/C/D)|fastmend(Heron-C/D only)|
|               parity(RAID-6 only)
|   /cx/ux show all
|
|
exit 0

