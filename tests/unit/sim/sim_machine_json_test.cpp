// Reading and writing machine files.
#include <gtest/gtest.h>

#include "sim/TestSupport.h"

namespace {

// Parses the text and returns the MachineError message, or "(no error)" if the text is accepted.
// Exceptions of any other type pass through.
std::string errorOf(const std::string& text)
{
    try {
        sim::machineFromText(text);
    } catch (const sim::MachineError& e) {
        return e.what();
    }
    return "(no error)";
}

// Saving, loading the saved JSON and saving again must give identical JSON for the demo machine,
// both machine files and a hand-written machine with hex and text files, a procDevices text and a
// fault carrying seen and comment.
TEST(SimMachineJson, SavedFormReadsBackToTheSameMachine)
{
    std::vector<std::unique_ptr<sim::SimMachine>> machines;
    machines.push_back(sim::machineFromText(sim::demoMachineText()));
    machines.push_back(sim::loadMachineFile(sim::testMachinePath("procfs-two-heron.json")));
    machines.push_back(sim::loadMachineFile(sim::testMachinePath("sysfs-mixed.json")));
    machines.push_back(sim::machineFromText(R"({"files":{"/fw.bin":{"hex":"00017f80ff"},"/t":"a\tb\n"},
        "kernel":{"procDevices":"Character devices:\n"},
        "faults":[{"call":"open","errno":13,"seen":4,"comment":"kept"}]})"));
    for (auto& m : machines) {
        nlohmann::json saved = sim::machineToJson(*m);
        auto again = sim::machineFromJson(saved);
        // The two saved forms are compared, and the JSON is printed with one-space indent if they
        // differ.
        EXPECT_EQ(sim::machineToJson(*again), saved) << saved.dump(1);
    }
    nlohmann::json last = sim::machineToJson(*machines.back());
    // A hex file stays in hex form, a text file stays a plain string, and a fault's seen count is
    // kept.
    EXPECT_EQ(last["files"]["/fw.bin"]["hex"], "00017f80ff");
    EXPECT_EQ(last["files"]["/t"], "a\tb\n");
    EXPECT_EQ(last["faults"][0]["seen"], 4);
}

// Each error message starts with the JSON path of the bad value, such as controllers[1].host.
// Parse errors give a line and column instead.
TEST(SimMachineJson, ErrorsSayWhatAndWhere)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"{", "parse error at line 1, column 2: syntax error while parsing object key - "
              "unexpected end of input; expected string literal"},
        {"[]", "expected an object"},
        {R"({"contollers":[]})", "contollers: unknown key"},
        {R"({"uid":-1})", "uid: expected a number from 0 to 4294967294"},
        {R"({"controllers":[{"driver":"qv-heron"}]})", "controllers[0].host: expected a number"},
        {R"({"controllers":[{"driver":"qv-x","host":1}]})", "controllers[0].driver: no loaded driver \"qv-x\""},
        {R"({"controllers":[{"driver":"qv-heron","host":1},{"driver":"qv-nv","host":1}]})",
         "controllers[1].host: host 1 taken by another controller"},
        {R"({"controllers":[{"driver":"qv-heron","host":1,"minor":3},{"driver":"qv-heron","host":2,"minor":3}]})",
         "controllers[1].minor: minor taken by another controller"},
        {R"({"drivers":[{"name":"qv-heron"}],"controllers":[{"driver":"qv-nv","host":1}]})",
         "controllers[0].driver: no loaded driver \"qv-nv\""},
        {R"({"drivers":[{"name":"other"}]})", "drivers[0].device: expected a device name"},
        {R"({"drivers":[{"name":"qv-heron"},{"name":"qv-nv","major":251}]})",
         "drivers[1].major: major taken by another driver"},
        {R"({"kernel":{"form":"devfs"}})", "kernel.form: expected \"procfs\" or \"sysfs\""},
        {R"({"kernel":{"procScsi":{"qv-heron":[{}]}}})", "kernel.procScsi.qv-heron[0]: expected a name"},
        {R"({"kernel":{"sysfsHosts":[{"name":"host1","stats":3}]}})",
         "kernel.sysfsHosts[0].stats: expected a string, or null for no stats file"},
        {R"({"nodes":[{"path":"/tmp/qva0"}]})", "nodes[0].path: expected a path in /dev"},
        {R"({"nodes":[{"path":"/dev/qva0","mode":"rw"}]})", "nodes[0].mode: expected an octal mode such as \"0600\""},
        {R"({"scsiDevices":[{"host":1,"id":0},{"host":1,"id":0}]})", "scsiDevices[1]: device listed twice"},
        {R"({"files":{"var/log/x":""}})", "files.var/log/x: expected an absolute path"},
        {R"({"files":{"/x":{"hex":"0g"}}})", "files./x.hex: expected pairs of hexadecimal digits"},
        {R"({"clock":{"now":"today"}})", "clock.now: expected a number from 0 to 253402300799"},
        {R"({"clock":{"now":1e400}})", "number overflow parsing '1e400'"},
        {R"({"clock":{"now":-1e400}})", "number overflow parsing '-1e400'"},
    };
    // Each message must match exactly.
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
}

TEST(SimMachineJson, NestingIsBoundedOnTheTextAndStringsDoNotCount)
{
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    // The top object is one level; "comment" takes any value.
    EXPECT_EQ(errorOf(R"({"comment":)" + nested(99) + "}"), "(no error)");
    // {"comment": takes 11 columns, so 100 brackets fill columns 12 to 111. The bracket at column
    // 111 opens level 101 and is reported.
    EXPECT_EQ(errorOf(R"({"comment":)" + nested(100) + "}"),
              "parse error at line 1, column 111: nested deeper than 100 levels");
    // An escaped quote does not end the string its brackets are in.
    EXPECT_EQ(errorOf(R"({"comment": "\"{[\\)" + std::string(200, '[') + R"("})"), "(no error)");
    EXPECT_EQ(errorOf("{\n\"comment\":\n " + nested(200000) + "}"),
              "parse error at line 3, column 101: nested deeper than 100 levels");
}

// Default minors for one driver run from 0 to 15, sixteen in all. With no minors given, the
// seventeenth controller finds none free.
TEST(SimMachineJson, SeventeenControllersOfOneDriverNeedExplicitMinors)
{
    std::string text = R"({"controllers":[)";
    for (int i = 0; i < 17; ++i) text += std::string(i ? "," : "") + R"({"driver":"qv-heron","host":)" + std::to_string(i) + "}";
    EXPECT_EQ(errorOf(text + "]}"), "controllers[16].minor: no free minor from 0 to 15; give one");
}

// The defaults count down from 15 and skip an explicit minor. The second controller takes 15, so
// the first gets 14 and the third 13.
TEST(SimMachineJson, ExplicitMinorsAreSkippedByTheDefaults)
{
    auto m = sim::machineFromText(R"({"controllers":[{"driver":"qv-heron","host":1},
        {"driver":"qv-heron","host":2,"minor":15},{"driver":"qv-heron","host":3}]})");
    EXPECT_EQ(m->controllers[0].minor, 14u);
    EXPECT_EQ(m->controllers[2].minor, 13u);
}

// The message is the path followed by the system's error text. ADD_FAILURE marks the test failed
// if nothing is thrown.
TEST(SimMachineJson, MachineFileErrorsNameTheFile)
{
    std::string missing = sim::testMachinePath("no-such-machine.json");
    try {
        sim::loadMachineFile(missing);
        ADD_FAILURE();
    } catch (const sim::MachineError& e) {
        EXPECT_EQ(std::string(e.what()), missing + ": No such file or directory");
    }
}

}  // namespace
