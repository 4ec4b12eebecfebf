// The demo machine and the test machines answer with each controller's own
// identity.
#include <gtest/gtest.h>

#include "drv_support.h"

using namespace drvtest;

namespace {

// Architecture id (newer) and model of the controller behind path.
std::pair<unsigned, std::string> identity(const std::string& path)
{
    std::string model;
    unsigned arch = 0;
    if (path.compare(0, 8, "/dev/qve") == 0) {
        Bytes b = classicGet(0x402, 8, 16);
        EXPECT_EQ(send(path, 31, b), 0);
        model = std::string(reinterpret_cast<const char*>(b.data() + 1028), 16).c_str();
    } else {
        Bytes b = heronGet(0x402, 14, 4);
        EXPECT_EQ(send(path, 0x108, b), 0);
        arch = get32(b, 1544);
        b = heronGet(0x402, 8, 16);
        EXPECT_EQ(send(path, 0x108, b), 0);
        model = std::string(reinterpret_cast<const char*>(b.data() + 1544), 16).c_str();
    }
    model.erase(model.find_last_not_of(' ') + 1);
    return {arch, model};
}

using Ids = std::vector<std::pair<unsigned, std::string>>;

// The identities behind the procfs form's first nodes: /dev/qve15, then
// /dev/qva15 and /dev/qva14, then /dev/qvn15 and /dev/qvn14.
Ids procfsIdentities()
{
    struct Node {
        const char* path;
        unsigned major, minor;
    } nodes[] = {{"/dev/qve15", 252, 15}, {"/dev/qva15", 251, 15}, {"/dev/qva14", 251, 14},
                 {"/dev/qvn15", 250, 15}, {"/dev/qvn14", 250, 14}};
    Ids ids;
    for (const Node& n : nodes) {
        EXPECT_EQ(sim::simMachine().mknod(n.path, 0600, n.major, n.minor), 0);
        ids.push_back(identity(n.path));
    }
    return ids;
}

TEST(DrvMachines, DemoMachineHasEveryFamily)
{
    sim::installDemoMachine();
    EXPECT_EQ(procfsIdentities(),
              (Ids{{0, "QV-LK7508"}, {4, "QV-HR4008"}, {7, "QV-HR6024"}, {8, "QV-OS8008i"}, {9, "QV-NV9004"}}));
}

TEST(DrvMachines, TestMachinesOfBothKernelFormsLoadAndSave)
{
    sim::installMachineFile("procfs-families.json");
    EXPECT_EQ(procfsIdentities(), (Ids{{0, "QV-LK7512"}, {5, "QV-HR4012"}, {6, "QV-HR6016ML"},
                                       {8, "QV-OS8008i"}, {9, "QV-NV9004"}}));
    sim::SimPlatform& p = sim::installMachineFile("sysfs-families.json");
    nlohmann::json saved = sim::machineToJson(p.machine());
    // A controller nothing was asked of keeps its slot as written.
    EXPECT_EQ(saved["controllers"][2]["firmware"], (nlohmann::json{{"params", {{"architectureId", 10}}}}));
    EXPECT_NO_THROW(sim::machineFromJson(saved));
}

}  // namespace
