#pragma once
// The command layer's numbered messages (codes 1 to 147) and the error line
// each one renders to.
#include <map>
#include <memory>
#include <string>

#include "errors/Message.h"

class MessageCatalog {
public:
    // The one catalog, built on first use. Throws a QV_Exception (code 21's
    // line) when it cannot be built.
    static MessageCatalog& instance();

    // "Error: (CLI:" + code as %.3d + ") " + text; "Error: (CLI:???)" for a
    // code without a message.
    std::string format(int code) const;
    // Every message in code order on standard output, each followed by an end of line.
    void printAll() const;

    virtual ~MessageCatalog() = default;
    MessageCatalog(const MessageCatalog&) = delete;
    MessageCatalog& operator=(const MessageCatalog&) = delete;

private:
    MessageCatalog();

    std::map<int, std::unique_ptr<Message>> messages;
};
