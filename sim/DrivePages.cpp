// What a simulated drive answers to the ATA pass-through of both command
// sets: IDENTIFY DEVICE and the SMART pages rendered from the drive's model.
#include "sim/DrivePages.h"

#include "sim/Bytes.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

const std::size_t kSector = 512;

// ATA strings keep two characters per word, the first in the high byte.
void putAtaText(std::uint8_t* page, unsigned word, unsigned words, const std::string& s)
{
    // Writes exactly words*2 bytes, so longer text is cut off and shorter text is padded with
    // spaces. The i ^ 1 swaps each byte pair: "AB" puts 'A' at byte 1 and 'B' at byte 0 of the
    // word.
    for (unsigned i = 0; i < words * 2; ++i) {
        char c = i < s.size() ? s[i] : ' ';
        page[word * 2 + (i ^ 1)] = static_cast<std::uint8_t>(c);
    }
}

void putWord(std::uint8_t* page, unsigned word, unsigned v)
{
    putU16(page + word * 2, static_cast<std::uint16_t>(v));
}

void sealChecksum(std::vector<std::uint8_t>& page)
{
    unsigned sum = 0;
    // Byte 511 is chosen so that all 512 bytes sum to 0 modulo 256. When bytes 0 to 510 already
    // sum to a multiple of 256, the cast turns 0x100 into 0.
    for (std::size_t i = 0; i < kSector - 1; ++i) sum += page[i];
    page[kSector - 1] = static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

std::vector<std::uint8_t> sized(std::vector<std::uint8_t> page)
{
    page.resize(kSector, 0);
    return page;
}

struct Attribute {
    std::uint8_t id;
    std::uint16_t flags;
    std::uint8_t value, worst;
    std::uint64_t raw;
};

}  // namespace

std::vector<std::uint8_t> UnitModel::identifyPage(const Drive& d) const
{
    // A drive that holds its own identify bytes answers with them as stored, cut or zero-padded to
    // one sector, without the signature and checksum below.
    if (!d.identify.empty()) return sized(d.identify);
    std::vector<std::uint8_t> page(kSector, 0);
    std::uint8_t* p = page.data();
    putWord(p, 0, 0x0040);
    putWord(p, 1, 16383);
    putWord(p, 3, 16);
    putWord(p, 6, 63);
    putAtaText(p, 10, 10, d.serial);
    putAtaText(p, 23, 4, d.firmware);
    putAtaText(p, 27, 20, d.model);
    putWord(p, 47, 0x8010);
    putWord(p, 49, 0x0300);
    putWord(p, 53, 0x0007);
    // The 28-bit count stops at 0x0FFFFFFF, while the full 64-bit capacity goes into bytes 200 to
    // 207.
    std::uint32_t lba28 = std::min<std::uint32_t>(d.capacity, 0x0FFFFFFF);
    putWord(p, 60, lba28 & 0xFFFF);
    putWord(p, 61, lba28 >> 16);
    putWord(p, 75, d.queuingSupported ? 31 : 0);
    putWord(p, 76, d.queuingSupported ? 0x0106 : 0x0006);
    putWord(p, 80, 0x00FE);
    putWord(p, 82, 0x346B);
    putWord(p, 83, 0x7D01 | 0x0400);
    putWord(p, 84, 0x4023);
    putWord(p, 85, 0x3469);
    putWord(p, 86, 0x3C01 | 0x0400);
    putWord(p, 87, 0x4023);
    putLe(p + 200, d.capacity, 8);
    putWord(p, 217, d.spindle);
    // Byte 510 holds the ATA integrity signature, which holds only together with the checksum that
    // sealChecksum writes into byte 511.
    page[510] = 0xA5;
    sealChecksum(page);
    return page;
}

std::vector<std::uint8_t> UnitModel::smartPage(const Drive& d) const
{
    if (!d.smart.empty()) return sized(d.smart);
    std::vector<std::uint8_t> page(kSector, 0);
    std::uint8_t* p = page.data();
    putU16(p, 0x0010);
    // A failing drive gets 3. Otherwise the value is 100 minus one per 20 reallocations, floored
    // at 10: 200 reallocations give 90, and 5000 give 100 - 90 = 10. The temperature entry below
    // takes 120 minus the temperature, at least 1 (40 gives 80).
    auto realloc = static_cast<std::uint8_t>(d.smartFailing ? 3 : 100 - std::min(d.reallocated / 20, 90u));
    const Attribute attrs[] = {
        {1, 0x000F, 200, 200, 0},
        {3, 0x0027, 180, 178, 5900},
        {5, 0x0033, realloc, realloc, d.reallocated},
        {9, 0x0032, 99, 99, d.powerOnHours},
        {12, 0x0032, 100, 100, 40 + d.port},
        {194, 0x0022, static_cast<std::uint8_t>(std::max(1, 120 - d.temperature)), 100,
         static_cast<std::uint16_t>(d.temperature)},
        {197, 0x0032, 200, 200, 0},
        {199, 0x0032, 200, 200, 0},
    };
    // Each entry is 12 bytes, starting at byte 2: id, two flag bytes, value, worst, six raw bytes
    // and a zero byte. The eight entries end at byte 97.
    std::size_t at = 2;
    for (const Attribute& a : attrs) {
        p[at] = a.id;
        putU16(p + at + 1, a.flags);
        p[at + 3] = a.value;
        p[at + 4] = a.worst;
        putLe(p + at + 5, a.raw, 6);
        at += 12;
    }
    p[362] = 0x82;
    putU16(p + 364, 600);
    p[367] = 0x7B;
    putU16(p + 368, 0x0003);
    p[370] = 0x01;
    p[372] = 2;
    p[373] = 120;
    sealChecksum(page);
    return page;
}

// The task file lies at command bytes 8 to 19: features, sector count, LBA
// low, mid and high as 16-bit registers, then device and command.
AtaResult runAta(const UnitModel& model, unsigned port, std::uint8_t* taskFile, bool withData, std::uint8_t* data,
                 std::size_t dataLen)
{
    const Drive* d = model.drive(port);
    if (!d) return AtaResult::NoDrive;
    unsigned features = getU16(taskFile) & 0xFF;
    unsigned count = getU16(taskFile + 2);
    std::uint8_t command = taskFile[11];
    // A sector count of 0 asks for 131072 bytes. A count of 2 asks for 1024, of which the page
    // fills the first 512 and the rest stays zero.
    std::size_t wanted = count ? count * kSector : 131072;
    // A drive aborts every SMART command that lacks the key in LBA mid and high.
    if (command == 0xB0 && ((getU16(taskFile + 6) & 0xFF) != 0x4F || (getU16(taskFile + 8) & 0xFF) != 0xC2))
        return AtaResult::Aborted;

    std::vector<std::uint8_t> page;
    // Only IDENTIFY DEVICE (0xEC) and SMART READ DATA (feature 0xD0) yield a page, and for them
    // the caller's data area must be at least as long as the count asks.
    if (command == 0xEC) page = model.identifyPage(*d);
    else if (command == 0xB0 && features == 0xD0) page = model.smartPage(*d);
    if (!page.empty()) {
        if (!withData) return AtaResult::Aborted;
        if (dataLen < wanted) return AtaResult::ShortData;
        std::size_t n = std::min(wanted, dataLen);
        std::memset(data, 0, n);
        std::memcpy(data, page.data(), std::min(n, page.size()));
        return AtaResult::Ok;
    }
    if (command == 0xB0 && features == 0xDA) {  // SMART RETURN STATUS
        // The failing signature replaces the key that the command carried in LBA mid and high.
        putU16(taskFile + 6, d->smartFailing ? 0xF4 : 0x4F);
        putU16(taskFile + 8, d->smartFailing ? 0x2C : 0xC2);
        return AtaResult::Ok;
    }
    if (command == 0xB0 && (features == 0xD8 || features == 0xD9)) return AtaResult::Ok;
    // These commands are accepted with no change to the drive or the registers.
    if (command == 0xE7 || command == 0xEA || command == 0xE0 || command == 0xE1) return AtaResult::Ok;
    if (command == 0xE5) {  // CHECK POWER MODE: active
        putU16(taskFile + 2, 0xFF);
        return AtaResult::Ok;
    }
    // Any other command is aborted, including any other SMART feature.
    return AtaResult::Aborted;
}

}  // namespace sim
