/*
 * Builds an exception's message either from a catalog code or from a free text. Only the code
 * constructor records a code; the text constructors leave it 0.
 */
#include "errors/QV_Exception.h"

#include "errors/MessageCatalog.h"

// Formatting goes through MessageCatalog::instance(), so this can itself throw code 21's exception
// when the catalog cannot be built.
QV_Exception::QV_Exception(int code)
    : message(MessageCatalog::instance().format(code)), code(code)
{
}

QV_Exception::QV_Exception(const char* text)
{
    if (text == nullptr)
        message = "Invalid Error Message.";
    else if (text[0] == '\0')
        message = "An Unknown Error Occurred.";
    else
        message = text;
}

QV_Exception::QV_Exception(const std::string& text) : message(text)
{
}

std::string QV_Exception::getMessage() const
{
    return message + "\n";
}
