#include "base/ProcessState.h"

#include <utility>
#include <vector>

namespace {
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void registerProcessReset(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

void resetProcessState()
{
    std::vector<std::function<void()>> pending;
    pending.swap(resets());
    // Newest first: later objects may refer to earlier ones.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
}
