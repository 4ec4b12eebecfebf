#include "sim/SimFaults.h"

#include "sim/JsonFields.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace sim {

using nlohmann::json;

namespace {

// Calls that can be made to fail. The operating-system calls fail with errno.
const std::vector<std::string> kOsCalls = {
    "uname", "readFile", "listDir", "stat", "mknod", "unlink", "open", "close", "ioctl",
    "openWrite", "write", "closeWrite", "appendFile", "writeFile", "statFile",
    "readBinaryFile", "gethostname", "createNewFile", "writeBytes", "closeFile", "renameFile", "removeFile",
};
// Calls of the driver front-ends and the firmware: "driver" answers a newer
// driver request with a driver status; "controller" refuses a firmware
// command (status and flags bytes, error code and the two texts);
// "enclosure" cuts an enclosure's answer to a read after "bytes".
const std::vector<std::string> kFaultCalls = {"driver", "controller", "events", "enclosure"};
// Fields a call is matched by. The front-ends match by the controller's SCSI
// host, the control code or request number, the opcode (byte 0 of the
// command), for parameter commands table and parameter, and for a scan or
// an import of one port that port.
const std::vector<std::string> kFaultMatchers = {"path", "request", "text", "host", "code", "opcode", "table", "param", "port", "scsi", "page", "targetByte", "lun"};
// Fields that say what a fault does or when.
const std::vector<std::string> kFaultActions = {"call", "errno", "nth", "count", "seen", "comment",
                                                "status", "flags", "error", "extra", "message", "unterminated", "bytes"};

bool listed(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const Fault* Faults::hit(const std::string& call, const json& key)
{
    const Fault* fired = nullptr;
    for (Fault& f : list) {
        if (f.call != call) continue;
        bool match = true;
        for (auto it = f.match.begin(); it != f.match.end() && match; ++it) {
            auto k = key.find(it.key());
            match = k != key.end() && *k == it.value();
        }
        if (!match) continue;
        if (f.seen < LONG_MAX) ++f.seen;
        bool fires = f.seen >= f.nth && (f.count < 0 || f.seen < f.nth + f.count);
        if (fires && !fired) fired = &f;
    }
    return fired;
}

bool Faults::any(const std::string& call) const
{
    for (const Fault& f : list)
        if (f.call == call) return true;
    return false;
}

Fault faultFromJson(const json& j, const std::string& where)
{
    Fields in(j, where);
    Fault f;
    f.call = in.text("call", "");
    bool osCall = listed(kOsCalls, f.call);
    if (!osCall && !listed(kFaultCalls, f.call))
        in.fail("call", "unknown call \"" + f.call + "\"");
    f.err = static_cast<int>(in.integer("errno", 0, 0, 4095));
    if (osCall && f.err == 0) in.fail("errno", "expected a number from 1 to 4095");
    if (f.call == "driver" && !in.has("status")) in.fail("status", "expected a driver status");
    if (f.call == "driver") in.number("status", 0, 0xFFFFFFFFu);
    if (f.call == "controller") {
        in.integer("status", 0xC1, 1, 255);
        in.number("flags", 0, 255);
        in.number("error", 0, 0xFFFF);
        in.text("extra", "");
        in.text("message", "");
        in.flag("unterminated", false);
    }
    if (f.call == "enclosure") {
        if (!in.has("bytes")) in.fail("bytes", "expected the number of bytes the answer keeps");
        in.number("bytes", 0, 65535);
    }
    f.nth = static_cast<long>(in.integer("nth", 1, 1, LONG_MAX / 2));
    f.count = static_cast<long>(in.integer("count", 1, -1, LONG_MAX / 2));
    f.seen = static_cast<long>(in.integer("seen", 0, 0, LONG_MAX));
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!listed(kFaultMatchers, it.key())) continue;
        in.raw(it.key().c_str());
        f.match[it.key()] = it.value();
    }
    for (const std::string& action : kFaultActions) in.raw(action.c_str());
    in.finish();
    f.entry = j;
    f.entry.erase("seen");
    return f;
}

json faultToJson(const Fault& f)
{
    json j = f.entry;
    j["seen"] = f.seen;
    return j;
}

}  // namespace sim
