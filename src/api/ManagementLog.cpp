/*
 * Writes the management log. Each wrapper calls the access function first and then, only when the
 * log is enabled, builds a fixed-size message and passes it to append, which adds the time and the
 * log name, escapes the message and adds one line to the file. The mlog helpers read controller,
 * unit and port numbers from handles through the public parsers, while LastErrorKept restores the
 * last-error record so the operation's own error outlives the logging. fitMessage and cutToFit
 * shorten a message's variable part so that the outcome still fits. The single log is owned by a
 * process slot, and installManagementLog keeps theManagementLog pointing at it.
 */
#include "api/ManagementLog.h"

#include <cstdio>
#include <iostream>

#include "api/ManagementLogText.h"
#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "base/ProcessState.h"
#include "platform/Platform.h"

// A raw view of the log owned by logOwner; it is set by installManagementLog and set back to null
// by the slot's callback.
ManagementLog* theManagementLog = nullptr;

namespace {

ProcessSlot<std::unique_ptr<ManagementLog>>& logOwner()
{
    // The lambda given to the slot clears theManagementLog, so the raw pointer is not left naming
    // a log the slot no longer holds.
    static ProcessSlot<std::unique_ptr<ManagementLog>> log([] { theManagementLog = nullptr; });
    return log;
}

}  // namespace

namespace mlog {

const char* outcome(int result) { return result == 0 ? "Success" : "Failed"; }
const char* yesNo(unsigned flag) { return flag ? "yes" : "no"; }

int logUnitCall(ManagementLog& log, const char* format, ObjectHandle unit, int result)
{
    // When the log is off, no handle is decoded and the result is passed straight back, so a
    // caller can return this call's value directly.
    if (!log.isEnabled()) return result;
    const Numbers n = unitOf(unit);
    char message[kMessageSize];
    // The format takes the controller and unit numbers, then the outcome. A handle that fails to
    // parse prints 255 for both numbers.
    std::snprintf(message, sizeof message, format, n.controller, n.number, outcome(result));
    log.append(message);
    return result;
}

unsigned controllerOf(ObjectHandle controller)
{
    // The parser records its own failure; kept puts the earlier record back when this function
    // returns.
    LastErrorKept kept;
    std::uint8_t number = 0;
    // Returns kNoNumber (255) when the handle is not a controller handle.
    return qv_parse_controller_handle(controller, number) == 0 ? number : kNoNumber;
}

Numbers unitOf(ObjectHandle unit)
{
    LastErrorKept kept;
    std::uint8_t controller = 0, third = 0, number = 0, first = 0, second = 0;
    // Only the controller and unit numbers are used. If parsing fails, the default Numbers has 255
    // in both fields.
    if (qv_parse_unit_handle(unit, controller, third, number, first, second) != 0) return {};
    return {controller, number};
}

Numbers driveOf(ObjectHandle drive)
{
    LastErrorKept kept;
    std::uint8_t controller = 0, port = 0;
    if (qv_parse_drive_handle(drive, controller, port) != 0) return {};
    return {controller, port};
}

void cutToFit(std::string& text, std::size_t max)
{
    if (text.size() <= max) return;
    static const std::string kMark = "...";
    // Worked example: for 10 characters and a max of 6, the text is cut to 3 characters and "..."
    // is added, giving 6. For a max of 2 it becomes "..". For a max of 0 it becomes empty.
    text.resize(max < kMark.size() ? 0 : max - kMark.size());
    text += kMark.substr(0, max - text.size());
}

void fitMessage(char* out, std::size_t size, std::string text,
                const std::function<int(char*, std::size_t, const char*)>& format)
{
    if (size == 0) return;
    const int whole = format(out, size, text.c_str());
    // snprintf returns the length it needed, so the message fits only when that length is below
    // size.
    if (whole >= 0 && static_cast<std::size_t>(whole) < size) return;
    // Formatting an empty text with no buffer measures the fixed part. For a size of 256 and a
    // fixed part of 60, room is 195, and the whole message is 255 characters plus the terminator.
    const int fixed = format(nullptr, 0, "");
    const std::size_t room =
        fixed >= 0 && static_cast<std::size_t>(fixed) < size - 1 ? size - 1 - static_cast<std::size_t>(fixed) : 0;
    cutToFit(text, room);
    format(out, size, text.c_str());
}

}  // namespace mlog

void installManagementLog(std::unique_ptr<ManagementLog> log)
{
    logOwner().install(std::move(log));
    theManagementLog = logOwner().get().get();
}

ManagementLog::ManagementLog(const std::string& name, const std::string& path, bool enabled)
    : name(name), path(path), enabled(enabled)
{
}

int ManagementLog::append(const char* message)
{
    std::string when = platform().ctimeText(platform().now());
    // ctime-style text ends in a newline; removing it keeps the date and the message on one line.
    if (!when.empty() && when.back() == '\n') when.pop_back();
    // A user's text (a unit name, a file name) must not split or forge a line.
    std::string line = when + " " + name + " [" + escapeForLog(message ? message : "") + "]\n";
    // On failure the message is not kept anywhere; only standard error shows it, and the result is
    // 1.
    if (platform().appendFile(path, line) != 0) {
        std::cerr << "Error: Could not open file " << path << "\n";
        return 1;
    }
    return 0;
}

void ManagementLog::logControllerCall(const char* format, ObjectHandle controller, int result)
{
    if (!enabled) return;
    char message[mlog::kMessageSize];
    std::snprintf(message, sizeof message, format, mlog::controllerOf(controller), mlog::outcome(result));
    append(message);
}

int ManagementLog::logUnitList(ObjectHandle controller)
{
    if (!enabled) return 0;
    // One saved record covers every parse in this function; it is restored once, on return.
    const mlog::LastErrorKept kept;
    char head[64];
    std::snprintf(head, sizeof head, "Controller %u Unit List:", mlog::controllerOf(controller));
    std::string text = head;
    HandleList128 units;
    clearHandleList(units);
    if (qv_get_unit_list(controller, units) != 0) {
        text += " Failed";
    } else {
        const std::uint32_t count = usedCount(units);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::int32_t type = -1;
            // If the type call fails, type stays -1, and the cast hands unitTypeText the largest
            // unsigned value.
            qv_get_unit_type(units.handles[i], type);
            char typeName[16];
            unitTypeText(static_cast<unsigned>(type), typeName, sizeof typeName);
            char entry[48];
            std::snprintf(entry, sizeof entry, " Unit%u[%s]", mlog::unitOf(units.handles[i]).number, typeName);
            text += entry;
        }
    }
    // The cut to 511 characters puts "..." at the end before the copy into line, so snprintf never
    // cuts the text mid-entry.
    mlog::cutToFit(text, mlog::kUnitListSize - 1);
    char line[mlog::kUnitListSize];
    std::snprintf(line, sizeof line, "%s", text.c_str());
    append(line);
    // Returns 0 even when the list could not be read; that failure shows only as " Failed" in the
    // line.
    return 0;
}
