#include "shell/Main.h"

int main(int argc, char** argv)
{
    return qvMain(argc, argv);
}
