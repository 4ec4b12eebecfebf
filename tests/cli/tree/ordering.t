machine: hosts-2-10.json

# Registries walk in text order of their keys: c10 before c2.
$ qv_cli_sim show
|
| Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
| ------------------------------------------------------------------------
| c10   QV-HR4008    8         0        0       0       3       2      -        
| c2    QV-HR4008    8         0        0       0       3       2      -        
|
exit 0
$ qv_cli_sim /c10 show model
| /c10 Model = QV-HR4008
|
exit 0

# The old output style's controller list walks the same order.
$ qv_cli_sim show
env: QV_CLI_STYLE=old
| List of controllers
| -------------------
| Controller 10: QV-HR4008 (8)
| Controller 2: QV-HR4008 (8)
|
exit 0
