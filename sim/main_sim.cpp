// qv_cli on the simulated machine of a state directory (see sim/Session.h).
#include "shell/Main.h"
#include "sim/SesEnclosure.h"
#include "sim/Session.h"
#include "sim/SimPlatform.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

sim::Session* theSession = nullptr;
sim::SimMachine* theMachine = nullptr;
bool held = false;  // the state is locked and loaded: a command may run on it

// Signals that end a run are held off while it holds the state, and come
// when it has saved it, so a run ended that way never loses a change.
void holdEndingSignals(bool hold)
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, s);
    sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// A file too large to be a machine is refused as a wrong argument is
// (status 1); one that cannot be read or is no machine ends the run with 2.
int failureStatus(const sim::MachineError& e)
{
    return dynamic_cast<const sim::MachineFileTooLarge*>(&e) ? 1 : 2;
}

// Saves and lets other runs at the state; false (with a message) when it
// could not be written.
bool saveState()
{
    if (!held) return true;
    held = false;
    bool saved = true;
    try {
        theSession->save(*theMachine);
    } catch (const sim::MachineError& e) {
        std::cerr << "qv_cli_sim: " << e.what() << std::endl;
        saved = false;
    }
    holdEndingSignals(false);
    return saved;
}

// Takes the state back once the awaited line has come: what other runs
// changed meanwhile is seen. Until the state is held again an ending signal
// ends the run at once, before the line is acted on, so a run waiting for
// the state is cancelled as one waiting for its input is. A state that
// cannot be read back ends the run.
void reopenState()
{
    if (held || !theSession) return;
    try {
        theSession->reopen(*theMachine);
    } catch (const sim::MachineError& e) {
        std::cerr << "qv_cli_sim: " << e.what() << std::endl;
        std::exit(failureStatus(e));
    }
    holdEndingSignals(true);
    held = true;
}

// The state is saved also when the tool ends through exit().
void saveAtExit()
{
    saveState();
}

// A reader that went away ends the run at the write that finds it gone, as
// it ends the tool on a real machine; the state is saved first. The signal
// comes from the tool's own write to standard output, never from inside the
// allocator or the state's writer, so saving here is safe.
void onBrokenPipe(int)
{
    saveState();
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);  // delivered when the handler returns
}

// A number of a helper's words, within 0 to max.
bool helperNumber(const char* word, unsigned max, unsigned& out)
{
    char* end = nullptr;
    const unsigned long v = std::strtoul(word, &end, 10);
    if (!*word || *end || v > max) return false;
    out = static_cast<unsigned>(v);
    return true;
}

// For the transcripts, what happens at the enclosures of the controller on
// SCSI host HOST without the tool: "--sim-elements HOST" prints the status
// bytes of every SES element, "--sim-repair HOST TARGET TYPE INDEX" repairs
// a failed fan (type 3) or supply (type 2). -1 when the words are neither.
int enclosureHelper(int argc, char** argv)
{
    const bool show = argc == 3 && std::strcmp(argv[1], "--sim-elements") == 0;
    const bool repair = argc == 6 && std::strcmp(argv[1], "--sim-repair") == 0;
    if (!show && !repair) return -1;
    unsigned host = 0, target = 0, type = 0, index = 0;
    sim::Controller* c = nullptr;
    if (helperNumber(argv[2], 0xFFFF, host)) {
        for (sim::Controller& k : theMachine->controllers)
            if (k.host == host) c = &k;
    }
    bool done = false;
    if (c) {
        try {
            sim::EnclosureBay bay(c->enclosures, "enclosures");
            if (show) {
                std::cout << bay.elementLines();
                done = true;
            } else if (helperNumber(argv[3], 15, target) && helperNumber(argv[4], 255, type) &&
                       helperNumber(argv[5], 255, index) && bay.repair(target, type, index)) {
                c->enclosures = bay.save();
                done = true;
            }
        } catch (const sim::MachineError& e) {
            std::cerr << "qv_cli_sim: " << e.what() << std::endl;
            saveState();
            return 2;
        }
    }
    if (!done) std::cerr << "qv_cli_sim: " << argv[1] << ": no such controller or failed element" << std::endl;
    std::cout.flush();
    if (!saveState()) return 2;
    return done ? 0 : 1;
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
        return failureStatus(e);
    }
    holdEndingSignals(true);
    auto platform = std::make_unique<sim::SimPlatform>(std::move(machine));
    platform->setRecording(false);  // no one reads it here
    platform->setPauseHooks([] { saveState(); }, reopenState);
    theMachine = &platform->machine();
    theSession = &session;
    held = true;
    installPlatform(std::move(platform));
    std::atexit(saveAtExit);
    std::signal(SIGPIPE, onBrokenPipe);

    // For the transcripts: what the machine's file holds (the kernel's view
    // of its SCSI devices, the management log), or a directory's entries one
    // a line (the sysfs device set), instead of running the tool.
    if (argc == 3 && std::strcmp(argv[1], "--sim-cat") == 0) {
        std::string text;
        std::vector<std::string> names;
        if (::platform().listDir(argv[2], names) == 0) {
            for (const std::string& name : names) {
                if (name != "." && name != "..") text += name + "\n";
            }
        } else if (::platform().readFile(argv[2], 1 << 20, text) != 0) {
            std::cerr << "qv_cli_sim: " << argv[2] << ": cannot be read" << std::endl;
            saveState();
            return 1;
        }
        std::cout << text;
        std::cout.flush();
        return saveState() ? 0 : 2;
    }

    const int helped = enclosureHelper(argc, argv);
    if (helped >= 0) return helped;

    int status = qvMain(argc, argv);
    std::cout.flush();
    return saveState() ? status : 2;
}
