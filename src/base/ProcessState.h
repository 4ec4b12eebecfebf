#pragma once
// Process-wide objects are built on first use, after the platform is
// installed. Each registers how to discard itself, so that tests can start
// again from a fresh process state in one call.
#include <functional>
#include <utility>

void registerProcessReset(std::function<void()> reset);
// Discards every registered process-wide object (not the platform).
void resetProcessState();

// The static storage of one process-wide object (a std::unique_ptr, or a
// std::function standing in for one). Whatever fills it registers, once per
// process state, the reset that empties it again and then calls emptied.
// Keep the slot itself in storage that lives as long as its users: one
// that code running at exit may reach is never destroyed.
template <class T>
class ProcessSlot {
public:
    explicit ProcessSlot(void (*emptied)() = nullptr) : emptied_(emptied) {}

    const T& get() const { return value_; }

    void install(T value)
    {
        if (!registered_) {
            registered_ = true;
            registerProcessReset([this] {
                value_ = T();
                registered_ = false;
                if (emptied_) emptied_();
            });
        }
        value_ = std::move(value);
    }

    // The object, built by make() when the slot is empty.
    template <class Make>
    auto& getOrBuild(Make make)
    {
        return getOrBuild(make, [](auto&) {});
    }

    // As above; started(object) runs once the new object is in the slot, for
    // a start that may reach the object again through its accessor.
    template <class Make, class Start>
    auto& getOrBuild(Make make, Start started)
    {
        if (!value_) {
            install(make());
            started(*value_);
        }
        return *value_;
    }

private:
    T value_{};
    bool registered_ = false;
    void (*emptied_)();
};
