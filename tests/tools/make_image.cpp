// Writes a firmware image file for the tests, good or deliberately bad, from
// the header layout the tool reads and the checksum the simulated firmware
// checks (sim/FlashImage.h):
//
//   make_image FILE [size=N] [length=N] [arch=N] [magic=N] [srlhigh=N]
//              [srllow=N] [worda=N] [wordb=N] [version=TEXT] [checksum=N]
//
// size: bytes in the file (default 4096; below 64 the header is cut short);
// length: the header's image length (default size); arch: architecture id
// (default 4); magic (default 0xBADDECAF); SRL range (default 24 to 29);
// version words (default 0); version: up to 16 characters (default
// "FW 9.99.00.001"); checksum (default the right one). Numbers are decimal
// or 0x hexadecimal.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sim/FlashImage.h"

namespace {

int usage(const std::string& why)
{
    std::fprintf(stderr, "make_image: %s\n", why.c_str());
    std::fprintf(stderr, "usage: make_image FILE [size=N] [length=N] [arch=N] [magic=N] [srlhigh=N] [srllow=N]"
                         " [worda=N] [wordb=N] [version=TEXT] [checksum=N]\n");
    return 2;
}

bool number(const std::string& text, std::uint64_t max, std::uint64_t& out)
{
    if (text.empty() || text[0] == '-') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 0);
    if (errno != 0 || *end != '\0' || v > max) return false;
    out = v;
    return true;
}

// Sets one header field from key=value; false with why on a bad one.
bool setField(sim::ImageFields& fields, const std::string& key, const std::string& value, std::string& why)
{
    if (key == "version") {
        if (value.size() > 16) return why = "version: at most 16 characters", false;
        fields.version = value;
        return true;
    }
    std::uint64_t n = 0;
    const std::uint64_t max = key == "size" ? sim::kFlashSize * 2
                              : key == "srlhigh" || key == "srllow" || key == "worda" || key == "wordb" ? 0xFFFF
                                                                                                       : 0xFFFFFFFF;
    if (!number(value, max, n)) return why = key + ": bad number", false;
    if (key == "size") fields.size = static_cast<std::size_t>(n);
    else if (key == "length") fields.lengthGiven = true, fields.length = static_cast<std::uint32_t>(n);
    else if (key == "arch") fields.architecture = static_cast<std::uint32_t>(n);
    else if (key == "magic") fields.magic = static_cast<std::uint32_t>(n);
    else if (key == "srlhigh") fields.srlHigh = static_cast<std::uint16_t>(n);
    else if (key == "srllow") fields.srlLow = static_cast<std::uint16_t>(n);
    else if (key == "worda") fields.wordA = static_cast<std::uint16_t>(n);
    else if (key == "wordb") fields.wordB = static_cast<std::uint16_t>(n);
    else if (key == "checksum") fields.checksumGiven = true, fields.checksum = static_cast<std::uint32_t>(n);
    else return why = key + ": unknown key", false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return usage("no file named");
    sim::ImageFields fields;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        const std::size_t eq = word.find('=');
        std::string why;
        if (eq == std::string::npos) return usage(word + ": expected key=value");
        if (!setField(fields, word.substr(0, eq), word.substr(eq + 1), why)) return usage(why);
    }
    const std::vector<std::uint8_t> image = sim::buildImage(fields);
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) return usage(std::string(argv[1]) + ": " + std::strerror(errno));
    const bool ok = image.empty() || std::fwrite(image.data(), 1, image.size(), f) == image.size();
    if (std::fclose(f) != 0 || !ok) return usage(std::string(argv[1]) + ": write failed");
    return 0;
}
