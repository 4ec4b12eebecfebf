// Which receiver each verb word reaches, and with what.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "errors/QV_Exception.h"
#include "model/Controller.h"

namespace {

// VerbRecorder stands in for a real controller: the receivers it overrides only record one text
// each in calls, while the inherited command and updateCommand parse the line and choose which
// receiver runs.
class VerbRecorder : public Controller {
public:
    VerbRecorder() : Controller("c0", 0) {}
    // Holds the texts in call order; each case compares the whole vector, so a missing, extra or
    // reordered call fails it.
    std::vector<std::string> calls;

    void setAutoRebuild(const std::string& w) override { calls.push_back("autorebuild " + w); }
    // Goes through take, so this receiver also consumes the word after its own value.
    void setRebuildPolicy(std::stringstream& s, const std::string& v) override { take("rebuild", s, v); }
    void setVerifyPolicy(std::stringstream&, const std::string& v) override { calls.push_back("verify " + v); }
    // Takes the word after its own, as the self-test policy takes task=.
    void setSelftestPolicy(std::stringstream& s, const std::string& v) override { take("selftest", s, v); }
    void setPerfMonitor(std::stringstream&, const std::string& v) override { calls.push_back("pmstat " + v); }
    void setEventCaptureMode(const std::string& v) override { calls.push_back("capturemode " + v); }
    void setEventCapture(std::stringstream&, const std::string& v) override { calls.push_back("capture " + v); }
    void setCarveSize(const std::string& w) override { calls.push_back("carvesize " + w); }
    void setAutoCarvePolicy(const std::string& w) override { calls.push_back("autocarve " + w); }
    void setLbaReordering(const std::string& v) override { calls.push_back("lbareorder " + v); }
    void saveEventCapture() override { calls.push_back("save"); }
    int rescan(bool scan) override
    {
        calls.push_back(scan ? "rescan" : "rescan noscan");
        return 0;
    }
    void updateFirmware(const std::string& path, bool force, bool first) override
    {
        calls.push_back("update " + path + (force ? " force" : "") + (first ? " first" : ""));
    }
    void addScheduleSlot(const std::string& slot, const std::string& task, bool report) override
    {
        // The slot text is kept unparsed and comes before the task name, while deleteScheduleSlot
        // below gets an int slot.
        calls.push_back("add " + task + " " + slot + (report ? " report" : ""));
    }
    void deleteScheduleSlot(int slot, const std::string& task) override
    {
        calls.push_back("del " + task + " " + std::to_string(slot));
    }
    void createUnit(std::stringstream& words, const std::string& type, const std::string& style) override
    {
        // words.str() prints the whole buffer, so the expected text shows what command passed on.
        // For example, "[ disk=0-3 rebuild=x]" holds the words left over after type= and the
        // schedule keys, each with a leading space.
        calls.push_back("create " + type + " " + style + " [" + words.str() + "]");
    }
    void mediaScan(const std::string& word) override { calls.push_back("mediascan " + word); }

private:
    // Reads one more word from the stream the command loop reads, so the loop never sees that
    // word. At the end of the stream next stays empty, which leaves the trailing space in "rebuild
    // on ".
    void take(const std::string& what, std::stringstream& s, const std::string& v)
    {
        std::string next;
        s >> next;
        calls.push_back(what + " " + v + " " + next);
    }
};

TEST(ControllerVerbs, WordsReachTheirReceiversInOrder)
{
    // Each case gives the line to parse, the exact calls it should produce and the QV_Exception
    // code it should end with.
    const struct {
        const char* line;
        std::vector<std::string> calls;
        int code;  // 0: no failure
    } cases[] = {
        // Keyword order decides overlaps.
        {"set autorebuild=on", {"autorebuild autorebuild=on"}, 0},
        {"set rebuild=5 verify=2", {"rebuild 5 verify=2"}, 0},
        {"set capturemode=full capture=on", {"capturemode full", "capture on"}, 0},
        {"set dpmstat=on pmstat=off", {"pmstat on", "pmstat off"}, 0},
        {"set autocarve=on carvesize=2048", {"autocarve autocarve=on", "carvesize carvesize=2048"}, 0},
        {"set lbareorder", {"lbareorder lbareorder"}, 0},
        // A receiver's own following word is not seen by the loop again.
        {"set selftest=enable task=smart verify=3", {"selftest enable task=smart", "verify 3"}, 0},
        {"set autorebuild=off bogus", {"autorebuild autorebuild=off"}, 33},
        // Matches are case-sensitive: a command file's upper-case word misses
        // autorebuild= and lands on rebuild=.
        {"set Autorebuild=on", {"rebuild on "}, 0},
        {"set AVMODE=on", {}, 33},
        {"get capture", {"save"}, 0},
        {"rescan", {"rescan"}, 0},
        {"rescan noscan noscan", {"rescan noscan", "rescan noscan"}, 0},
        {"update fw=/a fw=/b=c", {"update /b=c first"}, 0},
        {"update force fw=/img", {"update /img force first"}, 0},
        {"update fw=", {}, 92},
        {"add rebuild=sun:2:3 verify=mon:1:2 selftest=tue:4 type=raid5 disk=0-3 rebuild=x",
         {"add rebuild sun:2:3 report", "add verify mon:1:2 report", "add selftest tue:4 report",
          "create raid5 new [ disk=0-3 rebuild=x]"},
         0},
        {"add disk=0-3 type=raid1 type=raid10", {"create raid10 new [ disk=0-3]"}, 0},
        {"add rebuild=sun:2:3 disk=0-3", {"add rebuild sun:2:3 report"}, 57},
        {"del verify=3 rebuild=2x selftest=x", {"del verify 3", "del rebuild 2", "del selftest 0"}, 0},
        // Beyond the int range: no slot, never a wrapped one (2^32 + 2 would be 2).
        {"del rebuild=4294967298 verify=99999999999999999999", {"del rebuild 0", "del verify 0"}, 0},
        {"start mediascan", {"mediascan start"}, 0},
        {"stop mediascan bogus", {"mediascan stop"}, 33},
        {"   ", {}, 32},
        {"rescan bogus", {}, 32},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each case, so no calls carry over from the previous line.
        VerbRecorder controller;
        std::stringstream words(c.line);
        int code = 0;
        try {
            // The calls made before a throw stay recorded. For example, "set autorebuild=off
            // bogus" records its autorebuild call and then ends with code 33.
            controller.command(words);
        } catch (const QV_Exception& e) {
            // Only QV_Exception is caught, so any other exception fails the whole test instead of
            // becoming a code.
            code = e.getCode();
        }
        EXPECT_EQ(code, c.code) << c.line;
        EXPECT_EQ(controller.calls, c.calls) << c.line;
    }
}

// Through command, "update force fw=/img" produces "update /img force first". Calling
// updateCommand directly with false produces "update /img": the flag the caller passes reaches
// updateFirmware unchanged.
TEST(ControllerVerbs, UpdateKeepsTheCallersFirstFlag)
{
    VerbRecorder controller;
    // The stream starts just after the verb, the way command hands it on.
    std::stringstream words("fw=/img");
    controller.updateCommand(words, false);
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"update /img"}));
}

}  // namespace
