#!/bin/bash
# Writes the census's command lines for one machine: every listing and show
# word of every object the machine holds, in both output styles, and the
# older input's info forms.
#
#   commands.sh QV_CLI_SIM MACHINE > tests/census/commands/NAME.lines
#
# The objects are found by listing the machine with QV_CLI_SIM (any build):
# controllers and enclosures from the host listing, units, ports and the
# battery from each controller's, phys from its phy listing, elements from
# each enclosure's. Listings run in both output styles; a word that shows
# one value runs in the default style only (the older style prints the same
# line). Every word runs on every object but the ports, whose words and
# listings (show, show all, info) run on the first port of each kind in its
# controller's list (the same status, unit and size): every port shows in its
# controller's listing.
set -eu
[ $# -eq 2 ] || { sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
sim=$1
machine=$(readlink -f "$2")
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
run() { QV_SIM_DIR=$state QV_SIM_MACHINE=$machine "$sim" "$@" 2>/dev/null || true; }

both() {  # a line in the default and the older output style
    echo "$1"
    echo "QV_CLI_STYLE=old $1"
}
info() {  # "info OBJECT" and "info OBJECT WORD..." in the older input: the
          # report in both output styles, each word in the default one
    local object=$1 w
    shift
    echo "QV_CLI_INPUT_STYLE=old info${object:+ $object}"
    echo "QV_CLI_INPUT_STYLE=old QV_CLI_STYLE=old info${object:+ $object}"
    for w in "$@"; do echo "QV_CLI_INPUT_STYLE=old info $object $w"; done
}

host_words=("" ver alarms "alarms reverse" diag rebuild verify selftest)
controller_listings=("" all ctlbus unitstatus drivestatus allunitstatus bbustatus alarms "alarms reverse" diag rebuild
    verify selftest iostat phy dpmstat "dpmstat type=inst" "dpmstat type=ra" "dpmstat type=ext" capturemode)
controller_values=(driver model memory autocarve carvesize autorebuild firmware bios monitor serial pcb pchip achip
    numports numunits numdrives exportjbod ondegrade spinup stagger ignorefuawrite forcedrivecacheon avmode lbareorder
    connectioncnt activedrvcnt drvcnt unitcnt activeunitcnt maxdrivesperunit ctlrphys sata_encl_lim sas_encl_lim)
info_controller_words=(driver model firmware bios monitor serial pcb pchip achip numports numunits numdrives
    unitstatus drivestatus allunitstatus ondegrade spinup stagger diag)
unit_listings=("" all status rebuildstatus verifystatus initializestatus)
unit_values=(volumes name serial qpolicy holdfast identify parity ignoreECC autoverify cache writedpo fastmend fmd)
info_unit_words=(status rebuildstatus verifystatus initializestatus identify)
port_listings=("" all)
port_words=(status model serial capacity smart unit firmware driveinfo drvintf ports connections wwn rasect pohrs temperature
    spindlespd identify ncq iostat lspeed dpmstat "dpmstat type=inst" "dpmstat type=ra" "dpmstat type=lct"
    "dpmstat type=histdata" "dpmstat type=ext")
info_port_words=(status model serial capacity smart firmware)
bbu_listings=("" all)
bbu_values=(status module battery batinst lasttest volt temp cap capacity serial fw bootloader pcb ready)
phy_words=("" all)
enclosure_listings=("" all slots fans temps attribute controllers pwrs diag)
enclosure_values=(protocol vendor prodid prodrev slot fan temp tempsensors controller helptext)
element_words=(identify)

words() {  # PATH WORD...: "PATH show WORD" for each word, both styles
    local path=$1 w
    shift
    for w in "$@"; do both "$path show${w:+ $w}"; done
}
values() {  # PATH WORD...: the same in the default style only
    local path=$1 w
    shift
    for w in "$@"; do echo "$path show $w"; done
}

hostlist=$(run show)
for w in "${host_words[@]}"; do both "show${w:+ $w}"; done
info ""

for c in $(echo "$hostlist" | awk '$1 ~ /^c[0-9]+$/ {print $1}'); do
    listing=$(run /$c show)
    words /$c "${controller_listings[@]}"
    values /$c "${controller_values[@]}"
    info $c "${info_controller_words[@]}"
    for u in $(echo "$listing" | awk '$1 ~ /^u[0-9]+$/ {print $1}'); do
        words /$c/$u "${unit_listings[@]}"
        values /$c/$u "${unit_values[@]}"
        info "$c $u" "${info_unit_words[@]}"
    done
    seen=" "
    for p in $(echo "$listing" | awk '$1 ~ /^p[0-9]+$/ {print $1}'); do
        kind=$(echo "$listing" | awk -v p=$p '$1 == p {print $2 "," $3 "," $4}')
        case $seen in *" $kind "*) continue ;; esac
        seen="$seen$kind "
        words /$c/$p "${port_listings[@]}"
        info "$c $p" "${info_port_words[@]}"
        values /$c/$p "${port_words[@]}"
    done
    if echo "$listing" | grep -q '^bbu '; then
        words /$c/bbu "${bbu_listings[@]}"
        values /$c/bbu "${bbu_values[@]}"
    fi
    for y in $(run /$c show phy | awk '$1 ~ /^phy[0-9]+$/ {print $1}'); do
        words /$c/$y "${phy_words[@]}"
    done
done

for e in $(echo "$hostlist" | awk '$1 ~ /^(\/c[0-9]+\/)?e[0-9]+$/ {print $1}'); do
    case $e in /*) ;; *) e=/$e ;; esac
    words $e "${enclosure_listings[@]}"
    values $e "${enclosure_values[@]}"
    for x in $(run $e show all | awk '$1 ~ /^(slot|fan|temp|pwrs)[0-9]+$/ {print $1}'); do
        words $e/$x ""
        values $e/$x "${element_words[@]}"
    done
done
