// Commands built at random from the tool's own words, run one-shot against
// the demo machine: every one ends with status 0 or 1, never a crash, and an
// error always reaches standard error as a rendered message. Under the
// sanitizers this also proves that no such command reads or writes out of
// bounds.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/TestSupport.h"
#include "support/OneShot.h"

namespace {

const std::vector<std::string> kWords = {
    "show", "set", "add", "del", "start", "stop", "pause", "resume", "flush", "remove", "export", "migrate",
    "update", "rescan", "commit", "info", "maint", "sched", "alarms", "focus", "help", "?", "all", "quiet",
    "q", "ver", "/c0", "/c1", "/c2", "/c3", "/c4", "/c16", "/c0/u0", "/c2/u1", "/c3/u1", "/c1/p0", "/c2/p23",
    "/c3/p7", "/c1/bbu", "/c2/bbu", "/c3/phy0", "/e0", "/c3/e0/slot1", "//demo-host", "./u0", "c0", "c2",
    "u0", "u1", "p0", "p99", "type=raid5", "disk=0-3", "lines=1", "lines=99999999999999999999", "name=Ab",
    "cache=on", "autoverify=off", "=", "==", "unitstatus", "drivestatus", "allunitstatus", "memory", "model",
    "numports", "pmstat", "dpmstat", "type=inst", "iostat", "capture", "bbustatus", "driver", "firmware",
    "\xff\xfe", "%s%n", "-1", "4294967296", "u", "p", "/", "//", "/c", "/c0/", "/c0/u", "/c0/u0/",
};

TEST(RandomCommands, EndCleanlyWithARenderedErrorOrNone)
{
    std::mt19937 random(20261214);
    for (int i = 0; i < 400; ++i) {
        std::vector<std::string> words;
        int count = 1 + static_cast<int>(random() % 5);
        for (int w = 0; w < count; ++w) words.push_back(kWords[random() % kWords.size()]);
        std::string line;
        for (const std::string& w : words) line += w + " ";

        sim::installDemoMachine();
        const OneShotResult run = runOneShot(words);
        EXPECT_TRUE(run.status == 0 || run.status == 1) << line;
        if (run.status == 1) {
            EXPECT_NE(run.err.find_first_not_of('\n'), std::string::npos) << line;
        }
    }
    resetProcessState();
}

}  // namespace
