#include "shell/Main.h"

int qvMain(int, char**)
{
    return 0;
}
