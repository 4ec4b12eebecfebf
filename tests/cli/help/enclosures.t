# Enclosures and their elements: the /cx/ex topics write paths below a
# controller, the /ex topics paths from a stand-alone enclosure.

$ qv_cli_sim help /cx/ex
|
|   /cx/ex show                                      (Heron-D only)  
|   /cx/ex show Attribute [Attribute]               where Attribute is:
|               controllers|protocol|fans|slots|temp|pwrs
|   /cx/ex show all       where all means Attributes and configurations.
|
|   Note:
|   Identify commands apply to enclosure elements, not enclosures.
|   For help on enclosure element identify, use 'help /cx/ex/elementx',
|   where element={fan, slot, temp, pwrs...}
|
exit 0

$ qv_cli_sim help /cx/ex show
|
|   /cx/ex show                                      (Heron-D only)  
|   /cx/ex show Attribute [Attribute]               where Attribute is:
|               controllers|protocol|fans|slots|temp|pwrs
|   /cx/ex show all       where all means Attributes and configurations.
|
|   Note:
|   Identify commands apply to enclosure elements, not enclosures.
|   For help on enclosure element identify, use 'help /cx/ex/elementx',
|   where element={fan, slot, temp, pwrs...}
|
exit 0

$ qv_cli_sim help /ex
|
|   /ex show                                      (Heron-B/C only)    
|   /ex show Attribute [Attribute]               where Attribute is:
|            controllers|protocol|fans|slots|temp
|   /ex show all       where all means Attributes and configurations.
|
exit 0

$ qv_cli_sim help /ex show
|
|   /ex show                                      (Heron-B/C only)    
|   /ex show Attribute [Attribute]               where Attribute is:
|            controllers|protocol|fans|slots|temp
|   /ex show all       where all means Attributes and configurations.
|
exit 0

$ qv_cli_sim help /cx/ex/slotx
|
|   /cx/ex/slotx show                                           
|   /cx/ex/slotx show identify                       (Heron-D only)
|
|
|   /cx/ex/slotx set identify=on|off            (Heron-B/C/B only)
|
exit 0

$ qv_cli_sim help /cx/ex/slotx set show
|
|   /cx/ex/slotx set identify=on|off            (Heron-B/C/B only)
|
|
|   /cx/ex/slotx show                                           
|   /cx/ex/slotx show identify                       (Heron-D only)
|
exit 0

$ qv_cli_sim help /ex/slotx
|
|   /ex/slotx show                                           
|   /ex/slotx show identify                         (Heron-B/C only)
|
|
|   /ex/slotx set identify=on|off                (Heron-B/C/B only)
|
exit 0

$ qv_cli_sim help /ex/slotx set show
|
|   /ex/slotx set identify=on|off                (Heron-B/C/B only)
|
|
|   /ex/slotx show                                           
|   /ex/slotx show identify                         (Heron-B/C only)
|
exit 0

$ qv_cli_sim help /cx/ex/fanx
|
|   /cx/ex/fanx show
|   /cx/ex/fanx show identify
|
|
|   /cx/ex/fanx set identify=<on|off>
|   /cx/ex/fanx set speed=<0|1|2|3|4|5|6|7>
|
|   Note: Fan speed 0 = off; Fan speed 7 = highest.
|
exit 0

$ qv_cli_sim help /cx/ex/fanx set show
|
|   /cx/ex/fanx set identify=<on|off>
|   /cx/ex/fanx set speed=<0|1|2|3|4|5|6|7>
|
|   Note: Fan speed 0 = off; Fan speed 7 = highest.
|
|
|   /cx/ex/fanx show
|   /cx/ex/fanx show identify
|
exit 0

$ qv_cli_sim help /ex/fanx
|
|   /ex/fanx show
|
exit 0

$ qv_cli_sim help /ex/fanx show
|
|   /ex/fanx show
|
exit 0

# The default selection of /cx/ex/tempx leaves the set entry out.
$ qv_cli_sim help /cx/ex/tempx
|
|   /cx/ex/tempx show
|   /cx/ex/tempx show identify
|
exit 0

$ qv_cli_sim help /cx/ex/tempx set show
|
|   /cx/ex/tempx set identify
|
|
|   /cx/ex/tempx show
|   /cx/ex/tempx show identify
|
exit 0

$ qv_cli_sim help /ex/tempx
|
|   /ex/tempx show
|
exit 0

$ qv_cli_sim help /ex/tempx show
|
|   /ex/tempx show
|
exit 0

# The power supply keyword is /cx/ex/pwrsx; its lines write /cx/ex/pwsx.
$ qv_cli_sim help /cx/ex/pwrsx
|
|   /cx/ex/pwsx show
|   /cx/ex/pwsx show identify
|
|
|   /cx/ex/pwsx set identify=<on|off>
|
exit 0

$ qv_cli_sim help /cx/ex/pwrsx set show
|
|   /cx/ex/pwsx set identify=<on|off>
|
|
|   /cx/ex/pwsx show
|   /cx/ex/pwsx show identify
|
exit 0
