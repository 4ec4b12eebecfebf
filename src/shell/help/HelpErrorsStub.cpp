// Temporary stand-in until the error layer is in place: replace with
// `throw QV_Exception(13);` and `MessageCatalog::instance()->printAll();`.
#include "shell/help/HelpErrors.h"

#include <stdexcept>

void throwHelpArgumentError()
{
    throw std::runtime_error("Error: (CLI:013) Invalid argument to the help command.");
}

void printCatalog()
{
}
