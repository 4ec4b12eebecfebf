// qv_cli on the simulated machine of a state directory (see sim/Session.h).
#include "shell/Main.h"
#include "sim/Session.h"
#include "sim/SimPlatform.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {

sim::Session* theSession = nullptr;
sim::SimMachine* theMachine = nullptr;

// Saves once; false (with a message) when the state could not be written.
bool saveState()
{
    if (!theSession) return true;
    sim::Session* session = theSession;
    theSession = nullptr;
    try {
        session->save(*theMachine);
        return true;
    } catch (const sim::MachineError& e) {
        std::cerr << "qv_cli_sim: " << e.what() << std::endl;
        return false;
    }
}

// The state is saved also when the tool ends through exit().
void saveAtExit()
{
    saveState();
}

}  // namespace

int main(int argc, char** argv)
{
    sim::Session session;
    std::unique_ptr<sim::SimMachine> machine;
    try {
        machine = session.open(sim::sessionPathsFromEnvironment());
    } catch (const sim::MachineError& e) {
        std::cerr << "qv_cli_sim: " << e.what() << std::endl;
        return 2;
    }
    auto platform = std::make_unique<sim::SimPlatform>(std::move(machine));
    theMachine = &platform->machine();
    theSession = &session;
    installPlatform(std::move(platform));
    std::atexit(saveAtExit);

    // For the transcripts: what the machine's file holds (the kernel's view
    // of its SCSI devices, the management log), instead of running the tool.
    if (argc == 3 && std::strcmp(argv[1], "--sim-cat") == 0) {
        std::string text;
        if (::platform().readFile(argv[2], 1 << 20, text) != 0) {
            std::cerr << "qv_cli_sim: " << argv[2] << ": cannot be read" << std::endl;
            saveState();
            return 1;
        }
        std::cout << text;
        std::cout.flush();
        return saveState() ? 0 : 2;
    }

    int status = qvMain(argc, argv);
    std::cout.flush();
    return saveState() ? status : 2;
}
