# A machine file that cannot be used stops qv_cli_sim before the tool runs:
# one line naming the file and what is wrong, exit status 2, and no state,
# so a later run with a good machine file still starts from it.
machine: ../../machines/unknown-driver.json

$ qv_cli_sim show
! qv_cli_sim: $TDIR/../../machines/unknown-driver.json: controllers[0].driver: no loaded driver "qv-foo"
exit 2

$ qv_cli_sim show
env: QV_SIM_MACHINE=$TDIR/../../machines/malformed.json
! qv_cli_sim: $TDIR/../../machines/malformed.json: parse error at line 4, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal
exit 2

$ qv_cli_sim
env: QV_SIM_MACHINE=$TDIR/no-such-machine.json
! qv_cli_sim: $TDIR/no-such-machine.json: No such file or directory
exit 2

$ qv_cli_sim
env: QV_SIM_MACHINE=$TDIR
! qv_cli_sim: $TDIR: Is a directory
exit 2

# A number no double holds, and nesting deeper than the limit, are refused
# like any other error, before anything is built from them.
$ qv_cli_sim show
env: QV_SIM_MACHINE=$TDIR/../../machines/number-overflow.json
! qv_cli_sim: $TDIR/../../machines/number-overflow.json: number overflow parsing '1e400'
exit 2

$ qv_cli_sim show
env: QV_SIM_MACHINE=$TDIR/../../machines/deep-nesting.json
! qv_cli_sim: $TDIR/../../machines/deep-nesting.json: parse error at line 5, column 96: nested deeper than 100 levels
exit 2

# A file larger than any machine's, such as one that never ends, is refused
# before it is read in whole, as a wrong argument is: exit status 1.
$ qv_cli_sim show
env: QV_SIM_MACHINE=/dev/zero
! qv_cli_sim: /dev/zero: larger than 32 MiB, the most a machine file may hold
exit 1

$ qv_cli_sim "#"
env: QV_SIM_MACHINE=$TDIR/../../machines/procfs-two-heron.json
exit 0
