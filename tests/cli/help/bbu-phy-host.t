# The battery unit topic /cx/bbu, the phy topic, and the host-level verbs.
# Every word of the battery and phy topics ends with one more empty line.

$ qv_cli_sim help /cx/bbu
|
|   /cx/bbu show                                             (Heron series)
|   /cx/bbu show Attribute [Attribute ...]       where Attribute is:
|           batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status
|           temp|volt
|   /cx/bbu show all                                         (Heron series)
|
|   /cx/bbu test [quiet]                                     (Heron series)
|   /cx/bbu enable                                           (Heron series)
|   /cx/bbu disable [quiet]                                  (Heron series)
|
exit 0

$ qv_cli_sim help /cx/bbu show
|
|   /cx/bbu show                                             (Heron series)
|   /cx/bbu show Attribute [Attribute ...]       where Attribute is:
|           batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status
|           temp|volt
|   /cx/bbu show all                                         (Heron series)
|
|
exit 0

# installbat only when named; its line writes installBat.
$ qv_cli_sim help /cx/bbu installbat
|   /cx/bbu installBat                                       (Heron series)
|
exit 0

$ qv_cli_sim help /cx/bbu test enable disable
|   /cx/bbu test [quiet]                                     (Heron series)
|
|   /cx/bbu enable                                           (Heron series)
|
|   /cx/bbu disable [quiet]                                  (Heron series)
|
exit 0

$ qv_cli_sim help /cx/phyx
|
|   /cx/phyx show                        (Heron-D only)  
|
|   /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) 
|
exit 0

$ qv_cli_sim help /cx/phyx show set
|
|   /cx/phyx show                        (Heron-D only)  
|
|
|   /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) 
|
exit 0

# /ex/phyx prints the same topic, which names /cx/phyx.
$ qv_cli_sim help /ex/phyx
|
|   /cx/phyx show                        (Heron-D only)  
|
|   /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) 
|
exit 0

# Host-level verbs.
$ qv_cli_sim help show
|
|   show          
|   show ver      
|   show alarms   
|   show diag     
|   show rebuild                                              (Heron series)
|   show verify                                               (Heron series)
|   show selftest                                             (Heron series)
|
exit 0

$ qv_cli_sim help flush
|
|   flush      
|
exit 0

$ qv_cli_sim help update
|
|   update fw=filename_with_path [force]                  (Heron series)
|
exit 0

$ qv_cli_sim help rescan
|
|   rescan [noscan]
|
exit 0

$ qv_cli_sim help commit
|
|   commit                        (Windows only) (Also known as shutdown)
|
exit 0

$ qv_cli_sim help focus
|
|   focus URI    
|
exit 0

$ qv_cli_sim help show flush
|
|   show          
|   show ver      
|   show alarms   
|   show diag     
|   show rebuild                                              (Heron series)
|   show verify                                               (Heron series)
|   show selftest                                             (Heron series)
|
|
|   flush      
|
exit 0

# Object topics and host-level verbs look the same in the old output style.
$ qv_cli_sim help /cx/phyx
env: QV_CLI_STYLE=OLD
|
|   /cx/phyx show                        (Heron-D only)  
|
|   /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) 
|
exit 0

$ qv_cli_sim help focus
env: QV_CLI_STYLE=OLD
|
|   focus URI    
|
exit 0

# The host-level show command's own help prints the same entry; the
# command is followed by an empty line.
$ qv_cli_sim show help
|
|   show          
|   show ver      
|   show alarms   
|   show diag     
|   show rebuild                                              (Heron series)
|   show verify                                               (Heron series)
|   show selftest                                             (Heron series)
|
|
exit 0
