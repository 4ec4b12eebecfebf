#pragma once
// The command layer's one error type. Deliberately not a std::exception:
// the entry point's std::exception handler must never take it.
#include <string>

class QV_Exception {
public:
    // The catalog's error line of the code ("Error: (CLI:001) ...").
    explicit QV_Exception(int code);
    // A free text, usually the access interface's last-error text. A null
    // text and an empty one still give a printable message.
    explicit QV_Exception(const char* text);
    // The text unchanged, empty included.
    explicit QV_Exception(const std::string& text);
    QV_Exception(const QV_Exception&) = default;
    QV_Exception& operator=(const QV_Exception&) = default;
    virtual ~QV_Exception() = default;

    // The message followed by one newline.
    std::string getMessage() const;

    int getCode() const { return code; }
    const std::string& getExtraText1() const { return extraText1; }
    const std::string& getExtraText2() const { return extraText2; }
    int getExtraNumber() const { return extraNumber; }

private:
    std::string message;
    std::string extraText1;
    std::string extraText2;
    int extraNumber = 0;
    int code = 0;
};
