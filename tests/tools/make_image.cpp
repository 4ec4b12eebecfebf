// Writes a firmware image file for the tests, good or deliberately bad, from
// the header layout the tool reads and the checksum the simulated firmware
// checks (sim/FlashImage.h):
//
//   make-image FILE [size=N] [length=N] [arch=N] [magic=N] [srlhigh=N]
//              [srllow=N] [worda=N] [wordb=N] [version=TEXT] [checksum=N]
//
// size: bytes in the file (default 4096; below 64 the header is cut short);
// length: the header's image length (default size); arch: architecture id
// (default 4); magic (default 0xBADDECAF); SRL range (default 24 to 29);
// version words (default 0); version: up to 16 characters (default
// "FW 9.99.00.001"); checksum (default the right one). Numbers are decimal
// or 0x hexadecimal.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "sim/Bytes.h"
#include "sim/FlashImage.h"

namespace {

int usage(const char* why)
{
    std::fprintf(stderr, "make-image: %s\n", why);
    std::fprintf(stderr, "usage: make-image FILE [size=N] [length=N] [arch=N] [magic=N] [srlhigh=N] [srllow=N]"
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return usage("no file named");
    std::map<std::string, std::string> fields;
    for (int i = 2; i < argc; ++i) {
        const char* eq = std::strchr(argv[i], '=');
        if (!eq) return usage((std::string(argv[i]) + ": expected key=value").c_str());
        fields[std::string(static_cast<const char*>(argv[i]), eq)] = eq + 1;
    }
    const std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> numbers = {
        {"size", {4096, sim::kFlashSize * 2}}, {"length", {0, 0xFFFFFFFF}}, {"arch", {4, 0xFFFFFFFF}},
        {"magic", {0xBADDECAF, 0xFFFFFFFF}}, {"srlhigh", {29, 0xFFFF}}, {"srllow", {24, 0xFFFF}},
        {"worda", {0, 0xFFFF}}, {"wordb", {0, 0xFFFF}}, {"checksum", {0, 0xFFFFFFFF}},
    };
    std::map<std::string, std::uint64_t> v;
    for (const auto& n : numbers) v[n.first] = n.second.first;
    std::string version = "FW 9.99.00.001";
    for (const auto& f : fields) {
        if (f.first == "version") {
            if (f.second.size() > 16) return usage("version: at most 16 characters");
            version = f.second;
            continue;
        }
        auto n = numbers.find(f.first);
        if (n == numbers.end()) return usage((f.first + ": unknown key").c_str());
        if (!number(f.second, n->second.second, v[f.first])) return usage((f.first + ": bad number").c_str());
    }
    const std::size_t size = static_cast<std::size_t>(v["size"]);

    std::vector<std::uint8_t> image(std::max<std::size_t>(size, sim::kImageHeaderSize), 0);
    for (std::size_t i = sim::kImageHeaderSize; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    std::uint8_t* h = image.data();
    sim::putU32(h + 4, static_cast<std::uint32_t>(fields.count("length") ? v["length"] : size));
    sim::putU32(h + 12, static_cast<std::uint32_t>(v["arch"]));
    sim::putU16(h + 20, static_cast<std::uint16_t>(v["worda"]));
    sim::putU16(h + 22, static_cast<std::uint16_t>(v["wordb"]));
    sim::putU16(h + 24, static_cast<std::uint16_t>(v["srlhigh"]));
    sim::putU16(h + 26, static_cast<std::uint16_t>(v["srllow"]));
    sim::putU32(h + 28, static_cast<std::uint32_t>(v["magic"]));
    std::memcpy(h + 48, version.data(), version.size());
    image.resize(size);
    const std::uint32_t sum = sim::imageChecksum(image.data(), image.size());
    if (size >= 12) sim::putU32(image.data() + 8, fields.count("checksum") ? static_cast<std::uint32_t>(v["checksum"]) : sum);

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) return usage((std::string(argv[1]) + ": " + std::strerror(errno)).c_str());
    const bool ok = image.empty() || std::fwrite(image.data(), 1, image.size(), f) == image.size();
    if (std::fclose(f) != 0 || !ok) return usage((std::string(argv[1]) + ": write failed").c_str());
    return 0;
}
