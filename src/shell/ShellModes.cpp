// The two line loops: the interactive prompt and the command file.
#include <iostream>
#include <string>

#include "errors/QV_Exception.h"
#include "platform/Platform.h"
#include "shell/Shell.h"

namespace {

// A command file is read whole; a larger one is refused rather than run cut off.
const std::size_t kMaxCommandFileBytes = 64u * 1024u * 1024u;

bool isQuitWord(const std::string& line)
{
    return line == "quit" || line == "exit" || line == "q";
}


}  // namespace

std::string Shell::prepareTypedLine(const std::string& raw)
{
    std::string line = raw;
    normaliseLine(line);
    std::stringstream words(line);
    std::string rebuilt;
    std::string word;
    while (words >> word) {
        std::string lowered = word;
        lowerCaseToken(lowered);
        // A name keeps the letter case of its value.
        if (lowered.find("name=") != std::string::npos)
            rebuilt += "name=" + word.substr(word.find('=') + 1);
        else
            rebuilt += lowered;
        rebuilt += ' ';
    }
    normaliseLine(rebuilt);
    return rebuilt;
}

int Shell::runInteractive()
{
    int last = 1;
    do {
        try {
            std::cout.flush();
            std::cout << getPrompt() << std::flush;
            // The whole line, however long: a line is never run cut off.
            std::string raw;
            platform().awaitingInput();
            std::getline(std::cin, raw);
            platform().inputArrived();
            std::string line = prepareTypedLine(raw);
            if (isQuitWord(line)) break;
            if (!line.empty()) {
                std::stringstream words(line);
                last = execute(words);
            }
        } catch (const QV_Exception& e) {
            std::cerr << e.getMessage() << std::endl;
            reportCommandRecord();
        }
    } while (std::cin.good() && last != 0);
    return 0;
}

int Shell::runCommandFile(const char* fileName)
{
    std::string content;
    if (fileName == nullptr || platform().readFile(fileName, kMaxCommandFileBytes + 1, content) != 0 ||
        content.size() > kMaxCommandFileBytes) {
        throw QV_Exception(std::string("Failed to open input command file"));
    }

    // Like reading line by line: a final line break leaves one more, empty line.
    std::string::size_type start = 0;
    bool more = true;
    int last = 1;
    while (more && last != 0) {
        std::string line;
        const std::string::size_type end = content.find('\n', start);
        if (end == std::string::npos) {
            line = content.substr(start);
            more = false;
        } else {
            line = content.substr(start, end - start);
            start = end + 1;
        }
        normaliseLine(line);
        std::cout << getPrompt() << line << std::endl;
        std::stringstream words(line);
        last = execute(words);
        // Like an error, a failure already printed ends the run.
        if (reportedFailure) return 1;
    }
    return 0;
}
