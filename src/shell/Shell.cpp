#include "shell/Shell.h"

int Shell::command(std::stringstream&)
{
    return 0;
}
