#pragma once
// One numbered message of the catalog.
#include <string>

class Message {
public:
    Message(int code, const std::string& text, const std::string& extra)
        : code_(code), text_(text), extra_(extra)
    {
    }
    virtual ~Message() = default;

    std::string text() const { return text_; }
    int code() const { return code_; }

private:
    int code_;
    std::string text_;
    std::string extra_;  // empty in every message
};
