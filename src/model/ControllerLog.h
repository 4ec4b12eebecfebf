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

// The change through the log's wrapper when the shell has a log; without
// one (tests) the access call alone.
inline int loggedCall(int (ManagementLog::*call)(ObjectHandle), int (*direct)(ObjectHandle), ObjectHandle handle)
{
    if (theManagementLog != nullptr) return (theManagementLog->*call)(handle);
    return direct(handle);
}
