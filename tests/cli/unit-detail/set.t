# Every set keyword, read back by the next command: progress line, the
# change, "Done.". Holdfast "perform" and Fastmend "disable" ask first
# unless "q" or "quiet" follows; a declined question changes nothing.
# Keywords match anywhere in a word, so "writecache=" is the cache keyword.

$ qv_cli_sim /c2/u0 set cache=off
| Setting Write Cache Policy on /c2/u0 to [off] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show cache
| /c2/u0 Cache State = off       
|
exit 0

$ qv_cli_sim /c2/u0 set writecache=on quiet
| Setting Write Cache Policy on /c2/u0 to [on] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show cache
| /c2/u0 Cache State = on        
|
exit 0

$ qv_cli_sim /c2/u0 set autoverify=on
| Setting Auto-Verify Policy on /c2/u0 to [on] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show autoverify
| /c2/u0 Auto Verify Policy = on        
|
exit 0

$ qv_cli_sim /c2/u0 set ignoreecc=on
| Setting Ignore ECC Policy on /c2/u0 to [on] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show ignoreecc
| /c2/u0 Ignore ECC policy = on        
|
exit 0

$ qv_cli_sim /c2/u0 set name=DB01
| Naming unit /c2/u0 to [DB01] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show name
| /c2/u0 name = DB01                 
|
exit 0

$ qv_cli_sim /c2/u0 set name=db1 autoverify=off
| Naming unit /c2/u0 to [db1] ... Done.
| Setting Auto-Verify Policy on /c2/u0 to [off] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show name autoverify
| /c2/u0 name = db1                  
| /c2/u0 Auto Verify Policy = off       
|
exit 0

$ qv_cli_sim /c2/u0 set name=12345678901234567890
| Naming unit /c2/u0 to [12345678901234567890] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show name
| /c2/u0 name = 12345678901234567890 
|
exit 0

$ qv_cli_sim /c2/u0 set name=
| Naming unit /c2/u0 to [] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show name
| /c2/u0 name =                      
|
exit 0

$ qv_cli_sim /c2/u0 set qpolicy=off
| Setting Command Queuing Policy for unit /c2/u0 to [off] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show qpolicy
| /c2/u0 Command Queuing Policy = off       
|
exit 0

$ qv_cli_sim /c2/u0 set holdfast=protection
| Setting Command Holdfast Policy for unit /c2/u0 to [protection] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show holdfast
| /c2/u0 Holdfast Policy = protection  
|
exit 0

$ qv_cli_sim /c2/u0 set holdfast=perform
< n
| Warning: Unit /c2/u0 holdfast policy is set to Performance which may cause data loss in the event of power failure.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0

$ qv_cli_sim /c2/u0 show holdfast
| /c2/u0 Holdfast Policy = protection  
|
exit 0

$ qv_cli_sim /c2/u0 set holdfast=performance
< y
| Warning: Unit /c2/u0 holdfast policy is set to Performance which may cause data loss in the event of power failure.
| Do you want to continue ? Y|N [N]: Setting Command Holdfast Policy for unit /c2/u0 to [performance] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show holdfast
| /c2/u0 Holdfast Policy = performance 
|
exit 0

$ qv_cli_sim /c2/u0 set holdfast=balance q
| Setting Command Holdfast Policy for unit /c2/u0 to [balance] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show holdfast
| /c2/u0 Holdfast Policy = balance     
|
exit 0

$ qv_cli_sim /c2/u0 set writedpo=force
| Setting Write DPO policy on /c2/u0 to [force] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show writedpo
| /c2/u0 Write DPO policy setting = force
|
exit 0

$ qv_cli_sim /c3/u1 set writedpo=honor
| Setting Write DPO policy on /c3/u1 to [honor] ... Done.
|
exit 0

$ qv_cli_sim /c3/u1 show writedpo
| /c3/u1 Write DPO policy setting = honor
|
exit 0

$ qv_cli_sim /c2/u0 set fastmend=rebuild
| Setting Fastmend policy on /c2/u0 to [rebuild] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show fastmend
| /c2/u0 Fastmend setting = rebuild
|
exit 0

$ qv_cli_sim /c2/u0 set fmd=all
| Setting Fastmend policy on /c2/u0 to [all] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show fastmend
| /c2/u0 Fastmend setting = all
|
exit 0

$ qv_cli_sim /c2/u0 set fastmend=disable
< n
| Setting Fastmend to disable is permanent for /c2/u0
| and CANNOT be changed at a later time.
| Do you want to continue ? Y|N [N]: The command is aborted.
|
exit 0

$ qv_cli_sim /c2/u0 show fastmend
| /c2/u0 Fastmend setting = all
|
exit 0

$ qv_cli_sim /c2/u0 set fastmend=disable
< y
| Setting Fastmend to disable is permanent for /c2/u0
| and CANNOT be changed at a later time.
| Do you want to continue ? Y|N [N]: Setting Fastmend policy on /c2/u0 to [disable] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show fastmend
| /c2/u0 Fastmend setting = disable
|
exit 0

$ qv_cli_sim /c2/u0 set fastmend=all
| Current Fastmend state is not changable.
|
exit 0

$ qv_cli_sim /c2/u0 show fastmend
| /c2/u0 Fastmend setting = disable
|
exit 0

$ qv_cli_sim /c3/u1 set fastmend=disable q
| Setting Fastmend policy on /c3/u1 to [disable] ... Done.
|
exit 0

$ qv_cli_sim /c3/u1 show fastmend
| /c3/u1 Fastmend setting = disable
|
exit 0

$ qv_cli_sim /c0/u0 set cache=off
| Setting Write Cache Policy on /c0/u0 to [off] ... Done.
|
exit 0

$ qv_cli_sim /c0/u0 show cache
| /c0/u0 Cache State = off       
|
exit 0

$ qv_cli_sim set cache c1 u1 on
| Setting Write Cache Policy on /c1/u1 to [on] ... Done.
|
|
exit 0

$ qv_cli_sim set autoverify c1 u1 on
| Setting AutoVerify Policy on /c1/u1 to on ... Done.
|
|
exit 0

$ qv_cli_sim set overwriteecc c1 u1 on
| Setting Overwrite ECC Policy on /c1/u1 to on ... Done.
|
|
exit 0

$ qv_cli_sim /c1/u1 show cache autoverify ignoreecc
| /c1/u1 Cache State = on        
| /c1/u1 Auto Verify Policy = on        
| /c1/u1 Ignore ECC policy = on        
|
exit 0

# A unit's identify indication is that of the enclosure slots holding its
# drives: c2's unit 0 sits in slots 0 to 5 of its enclosure.
$ qv_cli_sim /c2/u0 set identify=on
| Sending Identify request for unit /c2/u0 to [on] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show identify
| /c2/u0 Identify status = on
|
exit 0

$ qv_cli_sim /e0/slot5 show identify
| /c2/e0/slot5 Identify status = On
|
exit 0

$ qv_cli_sim /c2/u0 set identify=off
| Sending Identify request for unit /c2/u0 to [off] ... Done.
|
exit 0

$ qv_cli_sim /c2/u0 show identify
| /c2/u0 Identify status = off
|
exit 0
