// See HelpTexts.h. Do not reformat: trailing blanks are output.
#include "shell/help/HelpTexts.h"

namespace help {
namespace {

// The general help page has a title line, a two-column command table under a dashed rule, and
// closing notes, 27 rows in all. Only the focus row is tagged kFocusModeOnly; every other row is
// kAlways. The version in the title is a literal of its own, separate from kCliVersion, so
// changing either leaves the other as it was.
const Line kGeneralLines[] = {
    {"", kAlways},
    {"Velq/Quvex CLI (version 2.00.08.008)", kAlways},
    {"", kAlways},
    {"", kAlways},
    {"Commands  Description", kAlways},
    {"-------------------------------------------------------------------", kAlways},
    {"focus     Changes from one object to another.  For Interactive Mode Only!", kFocusModeOnly},
    {"show      Displays information about controller(s), unit(s) and port(s).", kAlways},
    {"flush     Flush write cache data to units in the system.", kAlways},
    {"rescan    Rescan all empty ports for new unit(s) and disk(s).", kAlways},
    {"update    Update controller firmware from an image file.", kAlways},
    {"commit    Commit dirty DCB to storage on controller(s).     (Windows only)", kAlways},
    {"/cx       Controller specific commands.", kAlways},
    {"/cx/ux    Unit specific commands.", kAlways},
    {"/cx/px    Port specific commands.", kAlways},
    {"/cx/phyx  Phy specific commands.", kAlways},
    {"/cx/bbu   BBU specific commands.                               (Heron only)", kAlways},
    {"/cx/ex    Enclosure specific commands.                       (Heron-D only)", kAlways},
    {"/ex       Enclosure specific commands.                      (Heron-B/C only)", kAlways},
    {"", kAlways},
    {"Certain commands are qualified with constraints of controller type/model", kAlways},
    {"support.  Please consult the qv_cli documentation for explanation of the", kAlways},
    {"controller-qualifiers.", kAlways},
    {"", kAlways},
    {"Type help <command> to get more details about a particular command.", kAlways},
    {"For more detail information see qv_cli's documentation. ", kAlways},
    {"", kAlways},
};

// Help for the old-style info verb. The syntax rows are kAlways. The opening sentence, the key
// explaining c, u and p, and the item lists are tagged kOldStyleOnly. The table ends with two
// blank rows, one of each tag.
const Line kInfoLines[] = {
    {"", kOldStyleOnly},
    {"  This command will show you various pieces of information about controllers", kOldStyleOnly},
    {"", kAlways},
    {"  info ", kAlways},
    {"  info c<c> [driver|model|firmware|bios|monitor|serial|pcb|pchip|achip", kAlways},
    {"             numports|numunits|numdrives|unitstatus|drivestatus|allunitstatus", kAlways},
    {"             ondegrade|spinup|stagger]", kAlways},
    {"  info c<c> u<u> [status|rebuildstatus|verifystatus|initializestatus]", kAlways},
    {"  info c<c> p<p> [status|model|serial|capacity|smart|firmware]", kAlways},
    {"  info c<c> diag", kAlways},
    {"  c - the controller id", kOldStyleOnly},
    {"  u - the unit id", kOldStyleOnly},
    {"  p - the port id", kOldStyleOnly},
    {"  - If u is specified, item can be one of the following:", kOldStyleOnly},
    {"    status, rebuildstatus, verifystatus, initializestatus", kOldStyleOnly},
    {"  - If p is specified, item can be one of the following: ", kOldStyleOnly},
    {"    status, model, serial, capacity, smart", kOldStyleOnly},
    {"  - If neither u or p is specified, item can be one of the following", kOldStyleOnly},
    {"    driver, model, firmware, bios, monitor, serial, pcb, pchip, achip,", kOldStyleOnly},
    {"    numports, numunits, numdrives, unitstatus, drivestatus", kOldStyleOnly},
    {"", kAlways},
    {"", kOldStyleOnly},
};

// Help for alarms, which execute hands to the manager's alarmsCommand. It has two kAlways syntax
// rows: all controllers, or a list of controller ids. The descriptive sentence and its surrounding
// blanks are tagged kOldStyleOnly.
const Line kAlarmsLines[] = {
    {"", kOldStyleOnly},
    {"  This command will display alarms for each controller", kOldStyleOnly},
    {"", kOldStyleOnly},
    {"", kAlways},
    {"  alarms", kAlways},
    {"  alarms c<c> [c<c> ...]", kAlways},
    {"", kAlways},
};

// Help for the old-style set verb, which executeOldStyle passes to the manager's setCommand. It
// lists five syntax forms, followed by kOldStyleOnly notes on the c and u ids, on set with only a
// controller, and on which sub-commands apply to which controller models.
const Line kSetLines[] = {
    {"", kOldStyleOnly},
    {"  This command will adjust and display certain settings on the controllers", kOldStyleOnly},
    {"", kOldStyleOnly},
    {"", kAlways},
    {"  set rebuild c<c> <1..5> ", kAlways},
    {"  set cache c<c> u<u> on|off", kAlways},
    {"  set verify  c<c> <1..5>                (Note: Heron series)", kAlways},
    {"  set autoverify c<c> u<u> on|off        (Note: Heron series)", kAlways},
    {"  set overwriteECC c<c> u<u> on|off      (Note: Heron series)", kAlways},
    {"  c - the controller id", kOldStyleOnly},
    {"  u - the unit id", kOldStyleOnly},
    {"  - If set is called without a sub-command and only a specified", kOldStyleOnly},
    {"    controller, it will display all the settings for that controller.", kOldStyleOnly},
    {"  - The rebuild and verify sub-commands apply to Heron controllers only while", kOldStyleOnly},
    {"  - The autoverify and overwriteECC sub-commands apply to Heron controllers only.", kOldStyleOnly},
    {"", kAlways},
};

// Help for maint. Its verbs match the list maintCommand accepts, including shutdown as commit's
// other name. Syntax rows are kAlways, and the ids key and per-verb notes are kOldStyleOnly, 41
// rows in all. The createunit rows also appear word for word in kCreateUnitLines, so editing one
// copy leaves the other as it was.
const Line kMaintLines[] = {
    {"", kOldStyleOnly},
    {"  This command will perform certain maintenance functions on the controllers", kOldStyleOnly},
    {"", kOldStyleOnly},
    {"", kAlways},
    {"maint             ", kAlways},
    {"  rescan [c<c> ...] [noscan] NOTE: Does not import non-JBOD on Lark/Wren models.", kAlways},
    {"  remove c<c> u<u> [noscan] ", kAlways},
    {"  remove c<c> p<p>  ", kAlways},
    {"  deleteunit c<c> u<u> [noscan] ", kAlways},
    {"  createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]", kAlways},
    {"        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } ", kAlways},
    {"  rebuild c<c> u<u> p<p:-p...> [ignoreECC] ", kAlways},
    {"  rebuild c<c> u<u> pause  (Lark/Wren only)", kAlways},
    {"  rebuild c<c> u<u> resume  (Lark/Wren only)", kAlways},
    {"  flush c<c> [u<u>] ", kAlways},
    {"  verify c<c> u<u> [stop]", kAlways},
    {"  mediascan c<c> start|stop (Lark/Wren only)", kAlways},
    {"  commit c<c>             (Windows only) (Also known as shutdown)", kAlways},
    {"", kAlways},
    {"  c - the controller id", kOldStyleOnly},
    {"  u - the unit id", kOldStyleOnly},
    {"  p - the port id, use '-' to specify a range, eg 1:4-7", kOldStyleOnly},
    {"  - For createunit, RAID50 & 'single disk' are not valid for Lark/Wren series models.", kOldStyleOnly},
    {"  - For createunit, the k argument (stripe) is only valid for the following:", kOldStyleOnly},
    {"    raid0, raid10, raid5, and raid50", kOldStyleOnly},
    {"    raid0, raid10, and raid5", kOldStyleOnly},
    {"    Valid values for the k argument (stripe) are the following (in KB):", kOldStyleOnly},
    {"    64, 128, 256, 512, 1024. *NOTE* RAID5 on Lark/Wren series models, can only be 64.", kOldStyleOnly},
    {"    Heron currently only supports 16, 64, 256.", kOldStyleOnly},
    {"    64, 128, 256, 512, 1024.  *NOTE* RAID5 can only be 64.", kOldStyleOnly},
    {"    k64 is default stripe size if not specified.", kOldStyleOnly},
    {"  - If no unit is specified for flush, it will flush the cache on all units", kOldStyleOnly},
    {"  - For remove if p is specified, it will remove a drive from the controller,", kOldStyleOnly},
    {"    if u is specified, it will remove a unit, and all the drives that make up", kOldStyleOnly},
    {"    the unit, from the controller", kOldStyleOnly},
    {"  - The \"noscan\" option for createunit, deleteunit and remove prevents CLI from", kOldStyleOnly},
    {"    notifying the operating system of the unit change.  *NOTE* for remove, if a", kOldStyleOnly},
    {"    port p is specified, \"noscan\" cannot be used.", kOldStyleOnly},
    {"  - For createunit (RAID 50 only), the g option specifies number of disks per group.", kOldStyleOnly},
    {"", kOldStyleOnly},
    {"", kOldStyleOnly},
};

// Holds just the two createunit rows, both kAlways, with the same text as the createunit rows of
// the maint table.
const Line kCreateUnitLines[] = {
    {"  createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] [g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]", kAlways},
    {"        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } ", kAlways},
};

// Help for sched. Rebuild, verify and selftest each have forms to show, add, remove, and enable or
// disable a schedule. The ranges for d, h, t, n and s and the selftest task list are given only in
// kOldStyleOnly rows.
const Line kSchedLines[] = {
    {"", kOldStyleOnly},
    {"  This command will set the schedule on the controllers", kOldStyleOnly},
    {"", kOldStyleOnly},
    {"", kAlways},
    {"  sched rebuild c<c> ", kAlways},
    {"  sched rebuild c<c> add d<d> h<h> t<t> ", kAlways},
    {"  sched rebuild c<c> remove <n> ", kAlways},
    {"  sched rebuild c<c> enable|disable", kAlways},
    {"  sched verify c<c> ", kAlways},
    {"  sched verify c<c> add d<d> h<h> t<t> ", kAlways},
    {"  sched verify c<c> remove <n> ", kAlways},
    {"  sched verify c<c> enable|disable", kAlways},
    {"  sched selftest c<c>", kAlways},
    {"  sched selftest c<c> add d<d> h<h> ", kAlways},
    {"  sched selftest c<c> remove <n> ", kAlways},
    {"  sched selftest c<c> enable|disable [s<s>]", kAlways},
    {"  c - the controller id", kOldStyleOnly},
    {"  d - the day of the schedule (0=Sunday - 6=Saturday)", kOldStyleOnly},
    {"  h - the hour of the schedule (0=12am - 23=11pm)", kOldStyleOnly},
    {"  t - the duration of the schedule (1 - 24)", kOldStyleOnly},
    {"  n - the schedule slot you want to remove (1 - 7)", kOldStyleOnly},
    {"  s - the selftest task you wish to enable or disable (see list below)", kOldStyleOnly},
    {"      0 - Upgrade UDMA mode", kOldStyleOnly},
    {"      1 - Check S.M.A.R.T. threshholds", kOldStyleOnly},
    {"  - If nothing is specified after the controller number, then either the", kOldStyleOnly},
    {"    rebuild, verify or selftest schedule will be displayed", kOldStyleOnly},
    {"", kAlways},
    {"", kOldStyleOnly},
};

// Help for quit. The synonyms row lists the same words execute and the interactive loop treat as
// quitting: quit, exit and q.
const Line kQuitLines[] = {
    {"", kOldStyleOnly},
    {"  This command quits the CLI", kOldStyleOnly},
    {"", kOldStyleOnly},
    {"", kAlways},
    {"  quit", kAlways},
    {"    Synonyms: q exit", kAlways},
    {"", kAlways},
};

// Controller show help for the /cx path form; attribute lists wrap onto indented rows. From this
// table to the end of the file, every row is tagged kAlways.
const Line kControllerShowLines[] = {
    {"", kAlways},
    {"  /cx show ", kAlways},
    {"  /cx show [pause [lines=n]]", kAlways},
    {"  /cx show Attribute [Attribute ...]           where Attribute is:", kAlways},
    {"           achip|allunitstatus|autocarve(Heron-B/C/D)|bios|driver|firmware", kAlways},
    {"           autorebuild(Heron-B/C only)|carvesize(Heron-B/C/D)", kAlways},
    {"           drivestatus[pause[lines=n]]|ctlbus(Heron-B/C/D)", kAlways},
    {"           memory|model|monitor|numdrives|numports|numunits|unitstatus", kAlways},
    {"           ondegrade(Heron-A only)|pcb|pchip|serial|spinup|stagger", kAlways},
    {"  /cx show all          where all means Attributes and configurations.", kAlways},
    {"  /cx show diag              ", kAlways},
    {"  /cx show alarms [reverse]  ", kAlways},
    {"  /cx show rebuild                                          (Heron series)", kAlways},
    {"  /cx show verify                                           (Heron series)", kAlways},
    {"  /cx show selftest                                         (Heron series)", kAlways},
    {"  /cx show phy                                              (Heron-D only)", kAlways},
    {"  /cx show dpmstat [type=<inst|ra|ext>]", kAlways},
    {"           (Heron-B/C/D for type=inst and type=ra; Heron-C/D for type=ext)", kAlways},
    {"", kAlways},
};

// The /cx add forms. One creates a unit from key=value arguments whose options continue on
// indented rows. The others add a rebuild, verify or selftest schedule slot given as ddd:hh, with
// a duration for rebuild and verify.
const Line kControllerAddLines[] = {
    {"  /cx add type=<RaidType> disk=<p:-p..> [stripe=<Stripe>] [noscan] [nocache]   ", kAlways},
    {"       [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 Heron-D only)", kAlways},
    {"       [name=string (Heron series)] [ignoreECC] [autoverify] [noqpolicy]", kAlways},
    {"       [v0=n|vol=a:b:c:d]  (n,a,b,c,d = size of volume in GB)  (Heron series)", kAlways},
    {"       [holdfast=<protect|balance|perform>] (Heron-B/C/D)", kAlways},
    {"       [fastmend=<all|rebuild|disable>]  (Heron-C/D only)", kAlways},
    {"       RaidType = { raid0, raid1, raid5, raid10, raid50, single,", kAlways},
    {"                                          spare, raid6 (Heron-C and Heron-D) }", kAlways},
    {"  /cx add rebuild=ddd:hh:duration                           (Heron series)", kAlways},
    {"  /cx add verify=ddd:hh:duration                            (Heron series)", kAlways},
    {"  /cx add selftest=ddd:hh                                   (Heron series)", kAlways},
    {"", kAlways},
};

// /cx del removes a schedule slot by its id, with one row per schedule kind and a closing blank
// row.
const Line kControllerDelLines[] = {
    {"  /cx del rebuild=slot_id                                   (Heron series)", kAlways},
    {"  /cx del verify=slot_id                                    (Heron series)", kAlways},
    {"  /cx del selftest=slot_id                                  (Heron series)", kAlways},
    {"", kAlways},
};

// /cx set has one row per setting. A setting whose note runs over gets an indented continuation
// row, as verify=basic does with its pref value and the allowed days and hours.
const Line kControllerSetLines[] = {
    {"  /cx set ondegrade=cacheoff|follow                         (Heron-A only)", kAlways},
    {"  /cx set spinup=nn                                         (Heron series)", kAlways},
    {"  /cx set stagger=nn                                        (Heron series)", kAlways},
    {"  /cx set autocarve=on|off                                  (Heron-B/C/D)", kAlways},
    {"  /cx set carvesize=[1024..2048]                            (Heron-B/C/D)", kAlways},
    {"  /cx set rebuild=enable|disable|<1..5>  (enable|disable for Heron series)", kAlways},
    {"  /cx set verify=enable|disable|<1..5>   (enable|disable for Heron series)", kAlways},
    {"  /cx set verify=advanced|basic|<1..5>                     (Heron-C/D only)", kAlways},
    {"  /cx set selftest=enable|disable [task=UDMA|SMART]         (Heron series)", kAlways},
    {"  /cx set autorebuild=on|off                                (Heron-B/C/D)", kAlways},
    {"  /cx set autodetect=on|off disk=<p:-p>|all                 (Heron series)", kAlways},
    {"  /cx set dpmstat=on|off                                    (Heron-B/C/B)", kAlways},
    {"  /cx set verify=basic [pref=ddd:hh]   where hh= {01..23} and", kAlways},
    {"                      ddd = {mon|tue|wed|thu|fri|sat|sun}  (Heron-C/B only)", kAlways},
    {"", kAlways},
};

// A single row: a firmware update from a file, with an optional force word. The shell-level
// counterpart is kShellUpdateLines.
const Line kControllerUpdateLines[] = {
    {"  /cx update fw=filename_with_path [force]                  (Heron series)", kAlways},
};

// A single row. Its trailing blanks are part of the output.
const Line kControllerFlushLines[] = {
    {"  /cx flush ", kAlways},
};

// A single row. Like maintCommand, it gives shutdown as commit's other name.
const Line kControllerCommitLines[] = {
    {"  /cx commit                    (Windows only) (Also known as shutdown)", kAlways},
};

// A single row starting a media scan. It pairs with kControllerStopLines below.
const Line kControllerStartLines[] = {
    {"  /cx start mediascan                                  (Lark/Wren only)", kAlways},
};

// A single row stopping a media scan. It pairs with kControllerStartLines above.
const Line kControllerStopLines[] = {
    {"  /cx stop mediascan                                   (Lark/Wren only)", kAlways},
};

// The controller-level rescan with its optional noscan word, followed by a blank row.
const Line kControllerRescanLines[] = {
    {"  /cx rescan [noscan] NOTE: Does not import non-JBOD on Lark/Wren models.", kAlways},
    {"", kAlways},
};

// Removing either a unit or a port. Only the unit form lists noscan.
const Line kControllerRemoveLines[] = {
    {"  /cx remove u<u> [noscan] ", kAlways},
    {"  /cx remove p<p>  ", kAlways},
};

// Deleting a unit by its u id, with an optional noscan word.
const Line kControllerDeleteUnitLines[] = {
    {"  /cx deleteunit u<u> [noscan] ", kAlways},
};

// The path-form createunit. It uses the same r, p, k and g letter arguments as the maint table,
// wrapped onto a second row, with the RAID types on a third.
const Line kControllerCreateUnitLines[] = {
    {"  /cx createunit r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] ", kAlways},
    {"                             [g<3|4|5|6|7|8>] [autoverify] [ignoreECC]", kAlways},
    {"       RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } ", kAlways},
    {"", kAlways},
};

// Unit show help. Attribute names wrap over indented rows, each ending in a bar where the list
// continues, and the table closes with the show all form.
const Line kUnitShowLines[] = {
    {"", kAlways},
    {"  /cx/ux show", kAlways},
    {"  /cx/ux show Attribute [Attribute ...]       where Attribute is:", kAlways},
    {"              initializestatus|cache|name(Heron series)|", kAlways},
    {"              qpolicy(Heron-B/C/D)|volumes(Heron series)|", kAlways},
    {"              rebuildstatus|serial(Heron series)|status|", kAlways},
    {"              holdfast(Heron-B/C/D)|verifystatus|", kAlways},
    {"              autoverify(Heron series)|ignoreECC(Heron series)|", kAlways},
    {"              identify(Heron-B/C/D)|fastmend(Heron-C/D only)|", kAlways},
    {"              parity(RAID-6 only)", kAlways},
    {"  /cx/ux show all", kAlways},
    {"", kAlways},
};

// Starting a rebuild with a disk list, or starting a verify, at unit level.
const Line kUnitStartLines[] = {
    {"  /cx/ux start rebuild disk=<p:-p...> [ignoreECC] ", kAlways},
    {"  /cx/ux start verify", kAlways},
    {"", kAlways},
};

// A single row pausing a rebuild. It pairs with kUnitResumeLines.
const Line kUnitPauseLines[] = {
    {"  /cx/ux pause rebuild                                 (Lark/Wren only)", kAlways},
};

// A single row resuming a paused rebuild.
const Line kUnitResumeLines[] = {
    {"  /cx/ux resume rebuild                                (Lark/Wren only)", kAlways},
};

// Stopping a verify at unit level, followed by a blank row.
const Line kUnitStopLines[] = {
    {"  /cx/ux stop verify", kAlways},
    {"", kAlways},
};

// A single row for flushing one unit.
const Line kUnitFlushLines[] = {
    {"  /cx/ux flush", kAlways},
};

// A single row for deleting a unit, with the optional noscan and quiet words.
const Line kUnitDelLines[] = {
    {"  /cx/ux del [noscan] [quiet]", kAlways},
};

// Unit set has one row per setting; holdfast and fastmend each wrap onto an indented second row.
const Line kUnitSetLines[] = {
    {"  /cx/ux set autoverify=on|off                (Heron series)", kAlways},
    {"  /cx/ux set cache=on|off [quiet]                  ", kAlways},
    {"  /cx/ux set ignoreECC=on|off                 (Heron series)", kAlways},
    {"  /cx/ux set name=string                      (Heron series)", kAlways},
    {"  /cx/ux set qpolicy=on|off                    (Heron-B/C/D)", kAlways},
    {"  /cx/ux set holdfast=protect|balance|perform [quiet]      ", kAlways},
    {"                                               (Heron-B/C/D)", kAlways},
    {"  /cx/ux set identify=on|off                   (Heron-B/C/D)", kAlways},
    {"  /cx/ux set fastmend=all|rebuild|disable (Heron-C/D only)", kAlways},
    {"                                [quiet] for 'disable' option", kAlways},
    {"", kAlways},
};

// A single row for removing a unit, with the optional noscan and quiet words.
const Line kUnitRemoveLines[] = {
    {"  /cx/ux remove [noscan] [quiet]", kAlways},
};

// Migrating a unit to another RAID type, with optional disk, group, stripe and flag words over
// several indented rows.
const Line kUnitMigrateLines[] = {
    {"", kAlways},
    {"  /cx/ux migrate type=<RaidType> [disk=<p:-p..>]          (Heron series)", kAlways},
    {"     [group=<3|4|5|6|7|8|9|10|11|12|13|14|15|16>] (group=13-16 Heron-D only)", kAlways},
    {"     [stripe=<stripe>] [noscan] [nocache] [autoverify]", kAlways},
    {"     RaidType = { raid0, raid1, raid5, raid10, raid50, single,", kAlways},
    {"                                               raid6 (Heron-C and Heron-D) }", kAlways},
    {"", kAlways},
};

// Port show help. Several rows are padded with trailing blanks, which are printed.
const Line kPortShowAllLines[] = {
    {"", kAlways},
    {"  /cx/px show                                                      ", kAlways},
    {"  /cx/px show Attribute [Attribute ...]       where Attribute is:  ", kAlways},
    {"              status|model|firmware|serial|capacity|smart|", kAlways},
    {"              ncq|identify|lspeed|(Heron-B/C/D only)", kAlways},
    {"              driveinfo|ports|connections|drvintf|wwn|(Heron-D only)", kAlways},
    {"              rasect|pohrs|temperature|spindlespd|(Heron-C/D only)", kAlways},
    {"  /cx/px show all                                                  ", kAlways},
};

// Showing port statistics by type, with a note on which type is the default.
const Line kPortShowDpmstatLines[] = {
    {"  /cx/px show dpmstat [type=<inst|ra|lct|histdata|ext>]", kAlways},
    {"          (Heron-B/C/D, except for type=ext which is Heron-C/D only)", kAlways},
    {"          (default: same as type=ra)", kAlways},
    {"", kAlways},
};

// Port removal, preceded by a blank row.
const Line kPortRemoveLines[] = {
    {"", kAlways},
    {"  /cx/px remove [quiet]", kAlways},
};

// Turning port identify on or off, preceded by a blank row.
const Line kPortSetAllLines[] = {
    {"", kAlways},
    {"  /cx/px set identify=on|off                      (Heron-B/C/D)", kAlways},
};

// Clearing port statistics by type, with the same default note as the show form.
const Line kPortSetDpmstatLines[] = {
    {"  /cx/px set dpmstat=clear [type=<ra|lct|ext>]", kAlways},
    {"         (Heron-B/C/D, except for type=ext which is Heron-C/D only)", kAlways},
    {"         (default: same as type=ra)", kAlways},
};

// Battery unit show help: the bare show, the attribute list over two rows, and show all.
const Line kBbuShowLines[] = {
    {"", kAlways},
    {"  /cx/bbu show                                             (Heron series)", kAlways},
    {"  /cx/bbu show Attribute [Attribute ...]       where Attribute is:", kAlways},
    {"          batinst|bootloader|cap|fw|lasttest|pcb|ready|serial|status", kAlways},
    {"          temp|volt", kAlways},
    {"  /cx/bbu show all                                         (Heron series)", kAlways},
    {"", kAlways},
};

// A single row telling the battery unit a new battery is installed.
const Line kBbuInstallBatLines[] = {
    {"  /cx/bbu installBat                                       (Heron series)", kAlways},
};

// A single row starting a battery test, with an optional quiet word.
const Line kBbuTestLines[] = {
    {"  /cx/bbu test [quiet]                                     (Heron series)", kAlways},
};

// A single row enabling the battery unit. It pairs with kBbuDisableLines.
const Line kBbuEnableLines[] = {
    {"  /cx/bbu enable                                           (Heron series)", kAlways},
};

// A single row disabling the battery unit, with an optional quiet word.
const Line kBbuDisableLines[] = {
    {"  /cx/bbu disable [quiet]                                  (Heron series)", kAlways},
};

// Phy show help, preceded by a blank row.
const Line kPhyShowLines[] = {
    {"", kAlways},
    {"  /cx/phyx show                        (Heron-D only)  ", kAlways},
};

// Setting a phy's link speed, preceded by a blank row.
const Line kPhySetLines[] = {
    {"", kAlways},
    {"  /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) ", kAlways},
};

// The shell-level show. Its rows match the words Shell::showCommand accepts, apart from the
// "version" synonym, which is not listed.
const Line kShellShowLines[] = {
    {"", kAlways},
    {"  show          ", kAlways},
    {"  show ver      ", kAlways},
    {"  show alarms   ", kAlways},
    {"  show diag     ", kAlways},
    {"  show rebuild                                              (Heron series)", kAlways},
    {"  show verify                                               (Heron series)", kAlways},
    {"  show selftest                                             (Heron series)", kAlways},
    {"", kAlways},
};

// The shell-level flush. Shell::flushCommand takes no argument other than a help word.
const Line kShellFlushLines[] = {
    {"", kAlways},
    {"  flush      ", kAlways},
    {"", kAlways},
};

// The shell-level update. Shell::updateCommand requires "fw=" in its first word.
const Line kShellUpdateLines[] = {
    {"", kAlways},
    {"  update fw=filename_with_path [force]                  (Heron series)", kAlways},
    {"", kAlways},
};

// The shell-level rescan. noscan is the one word Shell::rescanCommand accepts besides help.
const Line kShellRescanLines[] = {
    {"", kAlways},
    {"  rescan [noscan]", kAlways},
    {"", kAlways},
};

// The shell-level commit, giving shutdown as its other name as executeOldStyle does.
const Line kShellCommitLines[] = {
    {"", kAlways},
    {"  commit                        (Windows only) (Also known as shutdown)", kAlways},
    {"", kAlways},
};

// focus takes exactly one URI, which focusCommand resolves before changing the focus.
const Line kShellFocusLines[] = {
    {"", kAlways},
    {"  focus URI    ", kAlways},
    {"", kAlways},
};

// Top-level enclosure show, listing controllers, protocol, fans, slots and temp as attributes.
const Line kEnclosureShowLines[] = {
    {"", kAlways},
    {"  /ex show                                      (Heron-B/C only)    ", kAlways},
    {"  /ex show Attribute [Attribute]               where Attribute is:", kAlways},
    {"           controllers|protocol|fans|slots|temp", kAlways},
    {"  /ex show all       where all means Attributes and configurations.", kAlways},
    {"", kAlways},
};

// Controller-level enclosure show. It adds pwrs to the attributes, followed by a note that
// identify is a verb of enclosure elements, reached through element paths.
const Line kControllerEnclosureShowLines[] = {
    {"", kAlways},
    {"  /cx/ex show                                      (Heron-D only)  ", kAlways},
    {"  /cx/ex show Attribute [Attribute]               where Attribute is:", kAlways},
    {"              controllers|protocol|fans|slots|temp|pwrs", kAlways},
    {"  /cx/ex show all       where all means Attributes and configurations.", kAlways},
    {"", kAlways},
    {"  Note:", kAlways},
    {"  Identify commands apply to enclosure elements, not enclosures.", kAlways},
    {"  For help on enclosure element identify, use 'help /cx/ex/elementx',", kAlways},
    {"  where element={fan, slot, temp, pwrs...}", kAlways},
    {"", kAlways},
};

// Top-level slot show, with an identify form.
const Line kSlotShowLines[] = {
    {"", kAlways},
    {"  /ex/slotx show                                           ", kAlways},
    {"  /ex/slotx show identify                         (Heron-B/C only)", kAlways},
    {"", kAlways},
};

// Setting a top-level slot's identify on or off.
const Line kSlotSetLines[] = {
    {"", kAlways},
    {"  /ex/slotx set identify=on|off                (Heron-B/C/B only)", kAlways},
    {"", kAlways},
};

// Slot show under a controller's enclosure, with an identify form.
const Line kControllerSlotShowLines[] = {
    {"", kAlways},
    {"  /cx/ex/slotx show                                           ", kAlways},
    {"  /cx/ex/slotx show identify                       (Heron-D only)", kAlways},
    {"", kAlways},
};

// Setting the identify of a slot under a controller's enclosure.
const Line kControllerSlotSetLines[] = {
    {"", kAlways},
    {"  /cx/ex/slotx set identify=on|off            (Heron-B/C/B only)", kAlways},
    {"", kAlways},
};

// A top-level fan has only a show form here.
const Line kFanShowLines[] = {
    {"", kAlways},
    {"  /ex/fanx show", kAlways},
    {"", kAlways},
};

// Fan show under a controller's enclosure, with an identify form.
const Line kControllerFanShowLines[] = {
    {"", kAlways},
    {"  /cx/ex/fanx show", kAlways},
    {"  /cx/ex/fanx show identify", kAlways},
    {"", kAlways},
};

// Setting identify or speed for a fan under a controller's enclosure. The note gives 0 as off and
// 7 as highest.
const Line kControllerFanSetLines[] = {
    {"", kAlways},
    {"  /cx/ex/fanx set identify=<on|off>", kAlways},
    {"  /cx/ex/fanx set speed=<0|1|2|3|4|5|6|7>", kAlways},
    {"", kAlways},
    {"  Note: Fan speed 0 = off; Fan speed 7 = highest.", kAlways},
    {"", kAlways},
};

// A top-level temperature sensor has only a show form.
const Line kTempSensorShowLines[] = {
    {"", kAlways},
    {"  /ex/tempx show", kAlways},
    {"", kAlways},
};

// Temperature sensor show under a controller's enclosure, with an identify form.
const Line kControllerTempSensorShowLines[] = {
    {"", kAlways},
    {"  /cx/ex/tempx show", kAlways},
    {"  /cx/ex/tempx show identify", kAlways},
    {"", kAlways},
};

// Setting identify for a temperature sensor under a controller's enclosure.
const Line kControllerTempSensorSetLines[] = {
    {"", kAlways},
    {"  /cx/ex/tempx set identify", kAlways},
    {"", kAlways},
};

// Power supply show under a controller's enclosure, with an identify form.
const Line kPowerSupplyShowLines[] = {
    {"", kAlways},
    {"  /cx/ex/pwsx show", kAlways},
    {"  /cx/ex/pwsx show identify", kAlways},
    {"", kAlways},
};

// Setting a power supply's identify on or off.
const Line kPowerSupplySetLines[] = {
    {"", kAlways},
    {"  /cx/ex/pwsx set identify=<on|off>", kAlways},
    {"", kAlways},
};

}  // namespace

// Each Text pairs a table with its row count, computed as the array's byte size over sizeof(Line).
// Adding or removing a row therefore updates the count with no other edit; kGeneral's count is 27.
const Text kGeneral = {kGeneralLines, sizeof(kGeneralLines) / sizeof(Line)};
// kInfoLines has 22 rows, so this count is 22.
const Text kInfo = {kInfoLines, sizeof(kInfoLines) / sizeof(Line)};
const Text kAlarms = {kAlarmsLines, sizeof(kAlarmsLines) / sizeof(Line)};
const Text kSet = {kSetLines, sizeof(kSetLines) / sizeof(Line)};
// kMaintLines has 41 rows, the largest count here.
const Text kMaint = {kMaintLines, sizeof(kMaintLines) / sizeof(Line)};
// kCreateUnitLines has two rows, so this count is 2.
const Text kCreateUnit = {kCreateUnitLines, sizeof(kCreateUnitLines) / sizeof(Line)};
const Text kSched = {kSchedLines, sizeof(kSchedLines) / sizeof(Line)};
const Text kQuit = {kQuitLines, sizeof(kQuitLines) / sizeof(Line)};
const Text kControllerShow = {kControllerShowLines, sizeof(kControllerShowLines) / sizeof(Line)};
const Text kControllerAdd = {kControllerAddLines, sizeof(kControllerAddLines) / sizeof(Line)};
const Text kControllerDel = {kControllerDelLines, sizeof(kControllerDelLines) / sizeof(Line)};
const Text kControllerSet = {kControllerSetLines, sizeof(kControllerSetLines) / sizeof(Line)};
// A one-row table, such as this one, gives a count of 1.
const Text kControllerUpdate = {kControllerUpdateLines, sizeof(kControllerUpdateLines) / sizeof(Line)};
const Text kControllerFlush = {kControllerFlushLines, sizeof(kControllerFlushLines) / sizeof(Line)};
const Text kControllerCommit = {kControllerCommitLines, sizeof(kControllerCommitLines) / sizeof(Line)};
const Text kControllerStart = {kControllerStartLines, sizeof(kControllerStartLines) / sizeof(Line)};
const Text kControllerStop = {kControllerStopLines, sizeof(kControllerStopLines) / sizeof(Line)};
const Text kControllerRescan = {kControllerRescanLines, sizeof(kControllerRescanLines) / sizeof(Line)};
const Text kControllerRemove = {kControllerRemoveLines, sizeof(kControllerRemoveLines) / sizeof(Line)};
const Text kControllerDeleteUnit = {kControllerDeleteUnitLines, sizeof(kControllerDeleteUnitLines) / sizeof(Line)};
const Text kControllerCreateUnit = {kControllerCreateUnitLines, sizeof(kControllerCreateUnitLines) / sizeof(Line)};
const Text kUnitShow = {kUnitShowLines, sizeof(kUnitShowLines) / sizeof(Line)};
const Text kUnitStart = {kUnitStartLines, sizeof(kUnitStartLines) / sizeof(Line)};
const Text kUnitPause = {kUnitPauseLines, sizeof(kUnitPauseLines) / sizeof(Line)};
const Text kUnitResume = {kUnitResumeLines, sizeof(kUnitResumeLines) / sizeof(Line)};
const Text kUnitStop = {kUnitStopLines, sizeof(kUnitStopLines) / sizeof(Line)};
const Text kUnitFlush = {kUnitFlushLines, sizeof(kUnitFlushLines) / sizeof(Line)};
const Text kUnitDel = {kUnitDelLines, sizeof(kUnitDelLines) / sizeof(Line)};
const Text kUnitSet = {kUnitSetLines, sizeof(kUnitSetLines) / sizeof(Line)};
const Text kUnitRemove = {kUnitRemoveLines, sizeof(kUnitRemoveLines) / sizeof(Line)};
const Text kUnitMigrate = {kUnitMigrateLines, sizeof(kUnitMigrateLines) / sizeof(Line)};
const Text kPortShowAll = {kPortShowAllLines, sizeof(kPortShowAllLines) / sizeof(Line)};
const Text kPortShowDpmstat = {kPortShowDpmstatLines, sizeof(kPortShowDpmstatLines) / sizeof(Line)};
const Text kPortRemove = {kPortRemoveLines, sizeof(kPortRemoveLines) / sizeof(Line)};
const Text kPortSetAll = {kPortSetAllLines, sizeof(kPortSetAllLines) / sizeof(Line)};
const Text kPortSetDpmstat = {kPortSetDpmstatLines, sizeof(kPortSetDpmstatLines) / sizeof(Line)};
const Text kBbuShow = {kBbuShowLines, sizeof(kBbuShowLines) / sizeof(Line)};
const Text kBbuInstallBat = {kBbuInstallBatLines, sizeof(kBbuInstallBatLines) / sizeof(Line)};
const Text kBbuTest = {kBbuTestLines, sizeof(kBbuTestLines) / sizeof(Line)};
const Text kBbuEnable = {kBbuEnableLines, sizeof(kBbuEnableLines) / sizeof(Line)};
const Text kBbuDisable = {kBbuDisableLines, sizeof(kBbuDisableLines) / sizeof(Line)};
const Text kPhyShow = {kPhyShowLines, sizeof(kPhyShowLines) / sizeof(Line)};
const Text kPhySet = {kPhySetLines, sizeof(kPhySetLines) / sizeof(Line)};
// The shell-level Texts start here; each is for a verb that Shell::command or executeOldStyle also
// accepts.
const Text kShellShow = {kShellShowLines, sizeof(kShellShowLines) / sizeof(Line)};
const Text kShellFlush = {kShellFlushLines, sizeof(kShellFlushLines) / sizeof(Line)};
const Text kShellUpdate = {kShellUpdateLines, sizeof(kShellUpdateLines) / sizeof(Line)};
const Text kShellRescan = {kShellRescanLines, sizeof(kShellRescanLines) / sizeof(Line)};
const Text kShellCommit = {kShellCommitLines, sizeof(kShellCommitLines) / sizeof(Line)};
const Text kShellFocus = {kShellFocusLines, sizeof(kShellFocusLines) / sizeof(Line)};
// The enclosure and element Texts follow, top-level forms first and then their counterparts under
// a controller.
const Text kEnclosureShow = {kEnclosureShowLines, sizeof(kEnclosureShowLines) / sizeof(Line)};
const Text kControllerEnclosureShow = {kControllerEnclosureShowLines, sizeof(kControllerEnclosureShowLines) / sizeof(Line)};
const Text kSlotShow = {kSlotShowLines, sizeof(kSlotShowLines) / sizeof(Line)};
const Text kSlotSet = {kSlotSetLines, sizeof(kSlotSetLines) / sizeof(Line)};
const Text kControllerSlotShow = {kControllerSlotShowLines, sizeof(kControllerSlotShowLines) / sizeof(Line)};
const Text kControllerSlotSet = {kControllerSlotSetLines, sizeof(kControllerSlotSetLines) / sizeof(Line)};
const Text kFanShow = {kFanShowLines, sizeof(kFanShowLines) / sizeof(Line)};
const Text kControllerFanShow = {kControllerFanShowLines, sizeof(kControllerFanShowLines) / sizeof(Line)};
const Text kControllerFanSet = {kControllerFanSetLines, sizeof(kControllerFanSetLines) / sizeof(Line)};
const Text kTempSensorShow = {kTempSensorShowLines, sizeof(kTempSensorShowLines) / sizeof(Line)};
const Text kControllerTempSensorShow = {kControllerTempSensorShowLines, sizeof(kControllerTempSensorShowLines) / sizeof(Line)};
const Text kControllerTempSensorSet = {kControllerTempSensorSetLines, sizeof(kControllerTempSensorSetLines) / sizeof(Line)};
const Text kPowerSupplyShow = {kPowerSupplyShowLines, sizeof(kPowerSupplyShowLines) / sizeof(Line)};
const Text kPowerSupplySet = {kPowerSupplySetLines, sizeof(kPowerSupplySetLines) / sizeof(Line)};

}  // namespace help
