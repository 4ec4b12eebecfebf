/*
 * Builds the process's single message catalog on first use from the static text table, as a map
 * from code to message, and renders a code as an "Error: (CLI:NNN) text" line. Exceptions use that
 * line, and printAll lists every message in the same form.
 */
#include "errors/MessageCatalog.h"

#include <cstdio>
#include <iostream>
#include <new>

#include "base/ProcessState.h"
#include "errors/MessageCatalogTexts.h"
#include "errors/QV_Exception.h"

namespace {

ProcessSlot<std::unique_ptr<MessageCatalog>>& theCatalog()
{
    // A function-local static, so the slot is created on the first call. instance() fills it
    // through getOrBuild with its builder lambda.
    static ProcessSlot<std::unique_ptr<MessageCatalog>> catalog;
    return catalog;
}

std::string codeDigits(int code)
{
    char digits[16];
    // "%.3d" pads to at least three digits: 7 gives "007", 147 gives "147". Sixteen bytes hold any
    // int with its sign.
    std::snprintf(digits, sizeof digits, "%.3d", code);
    return digits;
}

}  // namespace

MessageCatalog& MessageCatalog::instance()
{
    return theCatalog().getOrBuild([] {
        try {
            return std::unique_ptr<MessageCatalog>(new MessageCatalog);
        } catch (const std::bad_alloc&) {
            // Code 21 cannot come from the catalog that failed to build.
            throw QV_Exception(std::string("Error: (CLI:021) Failed to instantiate an object."));
        }
    });
}

MessageCatalog::MessageCatalog()
{
    for (std::size_t i = 0; i < kCatalogTextCount; ++i) {
        const CatalogText& entry = kCatalogTexts[i];
        // Assigning through the map means a code listed twice keeps its later text.
        messages[entry.code] = std::make_unique<Message>(entry.code, entry.text, std::string());
    }
}

std::string MessageCatalog::format(int code) const
{
    std::string line = "Error: (CLI:";
    auto it = messages.find(code);
    if (it == messages.end()) return line + "\?\?\?)";
    return line + codeDigits(it->second->code()) + ") " + it->second->text();
}

void MessageCatalog::printAll() const
{
    // A std::map iterates in ascending key order, so the codes print from lowest to highest.
    for (const auto& entry : messages)
        std::cout << "Error: (CLI:" << codeDigits(entry.first) << ") " << entry.second->text() << std::endl;
}
