/*
 * Installs the Linux platform first, then hands the arguments to qvMain.
 */
#include <memory>

#include "platform/LinuxPlatform.h"
#include "shell/Main.h"

int main(int argc, char** argv)
{
    installPlatform(std::make_unique<LinuxPlatform>());
    return qvMain(argc, argv);
}
