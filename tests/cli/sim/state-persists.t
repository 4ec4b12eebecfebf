# The steps of a transcript share one state directory: once the first run has
# saved its machine, later runs load that state and no longer read the
# machine file, not even a broken one.
machine: ../../machines/procfs-two-heron.json

$ qv_cli_sim "#"
exit 0

$ qv_cli_sim "#"
env: QV_SIM_MACHINE=$TDIR/../../machines/malformed.json
< some input
exit 0
