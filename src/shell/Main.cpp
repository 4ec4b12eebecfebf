/*
 * Chooses the run mode from the command line and turns every escaping exception into a message on
 * standard error and an exit status. With no arguments the shell runs interactively. With "-f" and
 * a file name it runs a command file. Otherwise the arguments are joined into one line and
 * executed once. The shell is uninstalled on every exit path before qvMain returns.
 */
#include "shell/Main.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <new>

#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "shell/Shell.h"

namespace {

int runMode(int argc, char** argv)
{
    try {
        installShell(std::make_unique<Shell>());
    } catch (const std::bad_alloc&) {
        throw QV_Exception(kCliFailedToInstantiateObject);
    }
    // Called only after the shell is installed. Its exception for a non-root user reaches qvMain's
    // handlers like any other.
    Shell::checkRoot();

    if (argc <= 0 || argv == nullptr) throw QV_Exception(kCliSyntaxError);
    if (argc == 1) {
        theShell->setInteractive(true);
        theShell->runInteractive();
    } else if (argc == 3 && std::strncmp(argv[1], "-f", 2) == 0) {
        return theShell->runCommandFile(argv[2]);
    } else {
        std::string joined;
        for (int i = 1; i < argc; ++i) {
            joined += argv[i];
            // Each argument gets a trailing blank: {"show","/c0"} gives "show /c0 ".
            // prepareTypedLine normalises the line, so the extra blanks do not reach the executor.
            joined += ' ';
        }
        std::stringstream line(Shell::prepareTypedLine(joined));
        theShell->execute(line);
        return theShell->hasReportedFailure() ? 1 : 0;
    }
    return 0;
}

}  // namespace

int qvMain(int argc, char** argv)
{
    // Stays 1 when an exception skips runMode's return, so every handled error exits with status
    // 1.
    int status = 1;
    try {
        status = runMode(argc, argv);
        installShell(nullptr);
        return status;
    } catch (const QV_Exception& e) {
        installShell(nullptr);
        std::cerr << e.getMessage() << std::endl << std::endl;
        // The command record is printed only for QV_Exception failures, after the message and a
        // blank line.
        Shell::reportCommandRecord();
    } catch (const std::exception& e) {
        installShell(nullptr);
        std::cerr << "std::exception: " << e.what() << std::endl;
    } catch (...) {
        installShell(nullptr);
        std::cerr << "Error: Unexpected exception was caught!" << std::endl;
    }
    return status;
}
