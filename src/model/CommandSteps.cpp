/*
 * Shared closing and failure steps for command output: failLine prints "Failed." then throws the
 * controller's last error, finishLine prints "Done." only on a zero result, requireNewerFamily
 * refuses family codes below 4 with message 24, and lastErrorText reads the access interface's
 * last-error record.
 */
#include "model/CommandSteps.h"

#include <cstring>
#include <iostream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"

void failLine()
{
    std::cout << "Failed." << std::endl;
    Controller::throwLastError();
}

void finishLine(int result)
{
    // A nonzero result never reaches "Done.", because failLine throws.
    if (result != 0) failLine();
    std::cout << "Done." << std::endl;
}

void printAlarmHeader()
{
    std::cout << std::endl
              << "Ctl  Date                        Severity  Alarm Message" << std::endl
              << std::string(78, '-') << std::endl;
}

void requireNewerFamily(int familyCode)
{
    if (familyCode < 4) throw QV_Exception(kCliInvalidOperationForController);
}

std::string lastErrorText()
{
    LastErrorRecord record;
    std::memset(&record, 0, sizeof record);
    qv_get_last_error(record);
    // The record's text may fill its buffer without a terminator.
    return std::string(record.text, strnlen(record.text, sizeof record.text));
}
