// The installed shell services, the confirmation question and the OS version.
#include "text/ShellServices.h"

#include <iostream>

#include "base/ProcessState.h"
#include "platform/Platform.h"

namespace {

ProcessSlot<ShellServices*>& installedServices()
{
    // As a function-local static, the slot is built on first use, whatever the order of static
    // initialisation.
    static ProcessSlot<ShellServices*> services;
    return services;
}

}  // namespace

void installShellServices(ShellServices* services)
{
    installedServices().install(services);
}

ShellServices* shellServices()
{
    return installedServices().get();
}

// Bytes after a NUL stay part of the answer.
std::string ShellServices::readAnswer()
{
    char buffer[255] = {};
    platform().awaitingInput();
    std::cin.getline(buffer, sizeof buffer);
    platform().inputArrived();
    std::streamsize stored = std::cin.gcount();
    // good() is false when the line overflowed the buffer or input ended without a line end; then
    // no line end was consumed, so nothing is dropped.
    if (std::cin.good() && stored > 0) --stored;  // the consumed line end
    return std::string(buffer, static_cast<std::size_t>(stored));
}

std::string ShellServices::getOsVersion()
{
    Platform::UnameInfo info;
    // When uname fails, the version part is left empty.
    if (platform().uname(info) != 0) return "Linux ";
    return "Linux " + info.release;
}

bool ShellServices::confirm(std::stringstream& warning)
{
    return confirm(warning.str());
}

bool ShellServices::confirm(const std::string& warning)
{
    // Seeded with a non-answer so the warning is printed before the first read.
    std::string answer = "any";
    // Any reply other than yes or no repeats the warning and the question.
    for (;;) {
        if (answer == "y" || answer == "yes") return true;
        std::cout << warning << std::endl;
        std::cout << "Do you want to continue ? Y|N [N]: " << std::flush;
        answer = readAnswer();
        // An empty reply takes the default N.
        if (answer.empty()) answer = "n";
        lowerCaseToken(answer);
        if (answer == "n" || answer == "no") {
            std::cout << "The command is aborted." << std::endl;
            return false;
        }
    }
}
