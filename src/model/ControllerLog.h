#pragma once
// The management log the controller's setters write through; without one
// (the model's own tests) a log that writes nothing, so the access call is
// still made.
#include "api/ManagementLog.h"

inline ManagementLog& controllerLog()
{
    static ManagementLog quiet("CLI", "", false);
    return theManagementLog != nullptr ? *theManagementLog : quiet;
}
