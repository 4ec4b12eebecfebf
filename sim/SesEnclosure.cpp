/*
 * Builds the simulated enclosures from the machine file's enclosure array and writes them back. It
 * also answers the enclosure command that a controller passes on to them. execute finds the
 * enclosure from the target byte and the address word, then dispatches on the SCSI opcode of the
 * CDB at command byte 8. SES enclosures go to inquiry, sesPage and sesControl; SAF-TE ones go to
 * inquiry, safteRead and safteWrite. Answers are built from each enclosure's state unless a raw
 * entry of the same name stands in for them. The control page rewrites element status bytes in
 * place, which later status pages, elementLines and save all show, and repair undoes a failure
 * recorded there.
 */
#include "sim/SesEnclosure.h"

#include "sim/Bytes.h"
#include "sim/JsonFields.h"
#include "sim/ParamStore.h"

#include <algorithm>
#include <cstring>

namespace sim {

using nlohmann::json;

namespace {

// These are the only keys accepted under raw; inquiry, sesPage and safteRead each look one up by
// this exact name.
const char* const kRawKeys[] = {"page0", "page1", "page2", "page3", "inquiry", "vpd80",
                                "buffer0", "buffer1", "buffer4", "buffer5"};

// "01 02 0a ff" or "01020aff": exactly want bytes (any count when want is 0).
std::vector<std::uint8_t> hexBytes(const json& v, const std::string& where, std::size_t want)
{
    // Only spaces are skipped, so "01 02" and "0102" give the same two bytes, while commas or a 0x
    // prefix fail. Pairs are read high nibble first: "0a ff" gives 0x0A, then 0xFF.
    if (!v.is_string()) failAt(where, "expected a hex string");
    std::string digits;
    for (char c : v.get<std::string>()) {
        if (c == ' ') continue;
        if (hexDigit(c) < 0) failAt(where, "not a hex digit");
        digits += c;
    }
    if (digits.size() % 2) failAt(where, "odd number of hex digits");
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1])));
    // Raw entries pass 0 and take any length; logical ids ask for 8 bytes and elements for 4.
    if (want && out.size() != want) failAt(where, "expected " + std::to_string(want) + " bytes");
    return out;
}

// Writes lowercase pairs separated by single spaces, the form hexBytes reads back.
std::string hexText(const std::uint8_t* p, std::size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

ElementBytes element(const json& v, const std::string& where)
{
    std::vector<std::uint8_t> b = hexBytes(v, where, 4);
    return ElementBytes{b[0], b[1], b[2], b[3]};
}

void putText(std::vector<std::uint8_t>& out, std::size_t at, const std::string& text, std::size_t width)
{
    // Fills exactly width bytes at at: shorter text is padded with spaces and longer text is cut.
    // out must already reach at + width.
    for (std::size_t i = 0; i < width; ++i) out[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
}

void putBe16(std::uint8_t* p, std::size_t v)
{
    // Writes big-endian and keeps only the low 16 bits of v.
    p[0] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    p[1] = static_cast<std::uint8_t>(v & 0xFF);
}

Refusal refusal(unsigned code)
{
    return heronRefusal(code);
}

// Types 1 and 23 both take the slot branch of applyControl.
bool isSlotType(unsigned type) { return type == 1 || type == 23; }

// A fan's speed value for a speed code: (1000 + 500 * code) / 10, 0 when
// it stands still.
void runAt(unsigned code, ElementBytes& s)
{
    // The value has up to 11 bits. Its top three go into the low bits of s[1], whose upper five
    // bits are kept, and the rest go into s[2]. Code 3 gives 250 (low bits 0, s[2] 0xFA); code 7
    // gives 450 (1 and 0xC2).
    const unsigned f = code ? (1000 + 500 * code) / 10 : 0;
    s[1] = static_cast<std::uint8_t>((s[1] & 0xF8) | ((f >> 8) & 7));
    s[2] = static_cast<std::uint8_t>(f & 0xFF);
}

// One selected element of the control page applied to its status bytes, as
// an enclosure of the SES standard does for the fields the tool sends.
void applyControl(unsigned type, const std::uint8_t* c, ElementBytes& s)
{
    auto bit = [](std::uint8_t byte, int n) { return (byte >> n) & 1; };
    auto put = [](std::uint8_t& byte, int n, int on) {
        byte = static_cast<std::uint8_t>(on ? byte | (1 << n) : byte & ~(1 << n));
    };
    // A slot takes only bit 1 of control byte 2 and keeps every other status bit.
    if (isSlotType(type)) {
        put(s[2], 1, bit(c[2], 1));
        return;
    }
    // Every other type copies bit 7 of byte 1; types other than 2, 3 and 6 take nothing more.
    put(s[1], 7, bit(c[1], 7));
    // A fan or a supply that is not there cannot be switched on or off. One
    // that failed (critical or unrecoverable) keeps its failure and stays
    // off; it takes the request to run, which it follows once repaired.
    const unsigned status = s[0] & 0x0Fu;
    const bool installed = status != 5;
    const bool failed = status == 2 || status == 4;
    switch (type) {
    case 2:  // power supply: a control without "request on" switches it off
        // Bit 6 follows the control's bit 6 but is forced on while failed. Bit 5 records the
        // request to run. Bit 4, which means off when set, is its inverse unless the element has
        // failed.
        put(s[3], 6, bit(c[3], 6) || failed);
        if (!installed) break;
        put(s[3], 5, bit(c[3], 5));
        if (!failed) put(s[3], 4, !bit(c[3], 5));
        break;
    case 3: {  // cooling: the requested speed code is what the fan runs at
        put(s[3], 6, bit(c[3], 6) || failed);
        if (!installed) break;
        put(s[3], 5, bit(c[3], 5));
        if (failed) break;
        // A fan running at code 3 and asked on at code 5 gets code 5, and runAt sets 350 (s[1] low
        // bits 1, s[2] 0x5E). Asked off, its code and speed drop to 0 and bit 4 is set.
        const bool wasOn = !bit(s[3], 4);
        const unsigned wasCode = s[3] & 7u;
        put(s[3], 4, !bit(c[3], 5));
        unsigned code = bit(c[3], 5) ? (c[3] & 7u) : 0u;
        s[3] = static_cast<std::uint8_t>((s[3] & ~7u) | code);
        // A fan asked to go on at the speed it runs at keeps its RPM.
        if (wasOn && code == wasCode && bit(c[3], 5)) break;
        runAt(code, s);
        break;
    }
    case 6:  // audible alarm: mute requested is reported in bit 7
        // Status bit 7 takes the control's bit 6, while bit 4 and the low nibble are copied as
        // sent.
        put(s[3], 7, bit(c[3], 6));
        put(s[3], 4, bit(c[3], 4));
        s[3] = static_cast<std::uint8_t>((s[3] & 0xF0) | (c[3] & 0x0F));
        break;
    default: break;
    }
}

}  // namespace

EnclosureBay::EnclosureBay(const json& slot, const std::string& where)
{
    // A null slot leaves the bay empty. Otherwise each entry becomes one SimEnclosure, which is
    // added only after all its fields have passed.
    if (slot.is_null()) return;
    if (!slot.is_array()) failAt(where, "expected an array");
    for (std::size_t i = 0; i < slot.size(); ++i) {
        std::string at = indexed(where, i);
        Fields f(slot[i], at);
        SimEnclosure e;
        // Targets run from 0 to 15, which keeps kindBytes' 32-entry table and execute's target
        // check in range.
        e.target = static_cast<unsigned>(f.number("target", 0, 15));
        std::string protocol = f.text("protocol", "ses");
        if (protocol != "ses" && protocol != "saf-te") f.fail("protocol", "expected \"ses\" or \"saf-te\"");
        e.ses = protocol == "ses";
        e.kind = static_cast<unsigned>(f.number("kind", e.ses ? 2 : 0, 255));
        e.vendor = f.text("vendor", e.vendor);
        e.product = f.text("product", e.ses ? "QV-SES" : "QV-SAFTE");
        e.revision = f.text("revision", e.revision);
        e.serial = f.text("serial", "");
        // hasHelp records that the key exists, even with empty text; page 0 then lists page 3, and
        // page 3 answers.
        e.hasHelp = f.has("helpText");
        e.helpText = f.text("helpText", "");
        // The serial page holds the serial's size in one byte after a 4-byte header, so 251
        // characters keep the page within 255 bytes.
        if (e.serial.size() > 251) f.fail("serial", "longer than 251 characters");
        if (e.helpText.size() > 4000) f.fail("helpText", "longer than 4000 characters");
        if (e.ses) {
            const json& subs = f.raw("subenclosures");
            // An SES enclosure needs 1 to 8 sub-enclosures, one per LUN. Each takes the
            // enclosure's vendor, product and revision unless it gives its own, and eight zero
            // bytes as its logical id when none is given.
            if (!subs.is_array() || subs.empty() || subs.size() > 8)
                f.fail("subenclosures", "expected an array of 1 to 8 sub-enclosures");
            for (std::size_t s = 0; s < subs.size(); ++s) {
                Fields sf(subs[s], indexed(f.at("subenclosures"), s));
                SesLun lun;
                lun.vendor = sf.text("vendor", e.vendor);
                lun.product = sf.text("product", e.product);
                lun.revision = sf.text("revision", e.revision);
                lun.logicalId = sf.has("logicalId") ? hexBytes(sf.raw("logicalId"), sf.at("logicalId"), 8)
                                                    : std::vector<std::uint8_t>(8, 0);
                const json& types = sf.raw("elements");
                if (!types.is_array()) sf.fail("elements", "expected an array");
                for (std::size_t t = 0; t < types.size(); ++t) {
                    Fields tf(types[t], indexed(sf.at("elements"), t));
                    SesTypeHeader h;
                    h.type = static_cast<unsigned>(tf.number("type", 0, 255));
                    if (tf.has("overall")) h.overall = element(tf.raw("overall"), tf.at("overall"));
                    const json& items = tf.raw("items");
                    // Page 1 reports each type's element count in one byte, hence 255.
                    if (!items.is_array() || items.size() > 255) tf.fail("items", "expected up to 255 elements");
                    for (std::size_t k = 0; k < items.size(); ++k)
                        h.elements.push_back(element(items[k], indexed(tf.at("items"), k)));
                    tf.finish();
                    lun.types.push_back(h);
                }
                sf.finish();
                e.luns.push_back(lun);
            }
        } else {
            // loadSafte reads the same entry through its own Fields, so the keys are read again
            // through f before f.finish below.
            loadSafte(slot[i], at, e.safte);
            for (const char* k : {"fans", "supplies", "slots", "doorLock", "alarm", "temperatures", "celsius", "flags"})
                f.raw(k);
        }
        if (f.has("raw")) {
            Fields rf(f.raw("raw"), f.at("raw"));
            // Raw answers may have any length, and only keys from kRawKeys are taken.
            for (const char* k : kRawKeys)
                if (rf.has(k)) e.raw[k] = hexBytes(rf.raw(k), rf.at(k), 0);
            rf.finish();
        }
        f.finish();
        // A duplicate target fails after the rest of the entry has been accepted, and the failure
        // points at its target field.
        for (const SimEnclosure& o : enclosures_)
            if (o.target == e.target) f.fail("target", "target taken by another enclosure");
        enclosures_.push_back(std::move(e));
    }
}

json EnclosureBay::save() const
{
    json out = json::array();
    for (const SimEnclosure& e : enclosures_) {
        // A SAF-TE enclosure starts from saveSafte's fields. Both protocols then get the keys the
        // constructor reads, with an absent overall or logical id written as zero bytes.
        json j = e.ses ? json::object() : saveSafte(e.safte);
        j["target"] = e.target;
        j["protocol"] = e.ses ? "ses" : "saf-te";
        j["kind"] = e.kind;
        j["vendor"] = e.vendor;
        j["product"] = e.product;
        j["revision"] = e.revision;
        j["serial"] = e.serial;
        if (e.hasHelp) j["helpText"] = e.helpText;
        if (e.ses) {
            j["subenclosures"] = json::array();
            for (const SesLun& l : e.luns) {
                json lj = {{"vendor", l.vendor}, {"product", l.product}, {"revision", l.revision},
                           {"logicalId", hexText(l.logicalId.data(), l.logicalId.size())}, {"elements", json::array()}};
                for (const SesTypeHeader& h : l.types) {
                    json hj = {{"type", h.type}, {"overall", hexText(h.overall.data(), 4)}, {"items", json::array()}};
                    for (const ElementBytes& b : h.elements) hj["items"].push_back(hexText(b.data(), 4));
                    lj["elements"].push_back(hj);
                }
                j["subenclosures"].push_back(lj);
            }
        }
        if (!e.raw.empty()) {
            j["raw"] = json::object();
            for (const auto& r : e.raw) j["raw"][r.first] = hexText(r.second.data(), r.second.size());
        }
        out.push_back(j);
    }
    return out;
}

unsigned EnclosureBay::defaultProtocol() const
{
    // Any SAF-TE enclosure makes the default 0. Only SES enclosures, or none at all, give 1.
    for (const SimEnclosure& e : enclosures_)
        if (!e.ses) return 0;
    return 1;
}

std::vector<std::uint8_t> EnclosureBay::kindBytes() const
{
    // One byte per target number; a target without an enclosure stays 0.
    std::vector<std::uint8_t> kinds(32, 0);
    for (const SimEnclosure& e : enclosures_) kinds[e.target] = static_cast<std::uint8_t>(e.kind);
    return kinds;
}

std::string EnclosureBay::elementLines() const
{
    std::string out;
    for (const SimEnclosure& e : enclosures_) {
        // The count restarts for each enclosure but runs on across LUNs and repeated type headers.
        // Two fans on LUN 0 and one on LUN 1 print #0, #1 and #2, the numbering that repair's
        // index uses. Overall elements are not listed.
        std::map<unsigned, unsigned> seen;  // elements of each type so far
        for (std::size_t l = 0; l < e.luns.size(); ++l) {
            for (const SesTypeHeader& h : e.luns[l].types) {
                for (const ElementBytes& b : h.elements) {
                    out += "e" + std::to_string(e.target) + " lun" + std::to_string(l) + " type " +
                           std::to_string(h.type) + " #" + std::to_string(seen[h.type]++) + ": " +
                           hexText(b.data(), 4) + "\n";
                }
            }
        }
    }
    return out;
}

bool EnclosureBay::repair(unsigned target, unsigned type, unsigned index)
{
    SimEnclosure* e = find(target);
    // Only types 2 and 3 are repaired. A missing target or a SAF-TE enclosure, which has no LUNs,
    // gives false.
    if (!e || (type != 2 && type != 3)) return false;
    for (SesLun& l : e->luns) {
        for (SesTypeHeader& h : l.types) {
            if (h.type != type) continue;
            // The index is reduced by each matching header's count until it falls inside one,
            // walking LUNs and headers in page order; past the last element the result is false.
            if (index >= h.elements.size()) {
                index -= static_cast<unsigned>(h.elements.size());
                continue;
            }
            ElementBytes& s = h.elements[index];
            const unsigned status = s[0] & 0x0Fu;
            // Only an element with status 2 or 4 is repaired. Its status becomes 1 with the upper
            // nibble kept, and bit 6 of byte 3, which applyControl forces on while failed, is
            // cleared.
            if (status != 2 && status != 4) return false;
            s[0] = static_cast<std::uint8_t>((s[0] & 0xF0) | 1);
            s[3] = static_cast<std::uint8_t>(s[3] & ~0x40);
            // Requested on, it runs: a fan at its lowest speed.
            if (s[3] & 0x20) {
                s[3] = static_cast<std::uint8_t>(s[3] & ~0x10);
                if (type == 3) {
                    s[3] = static_cast<std::uint8_t>((s[3] & ~7u) | 1);
                    runAt(1, s);
                }
            }
            return true;
        }
    }
    return false;
}

SimEnclosure* EnclosureBay::find(unsigned target)
{
    for (SimEnclosure& e : enclosures_)
        if (e.target == target) return &e;
    return nullptr;
}

bool EnclosureBay::execute(std::uint8_t* cmd, std::uint8_t* data, std::size_t dataLen, unsigned protocol,
                           std::size_t answerBytes, Refusal& r)
{
    const unsigned targetByte = cmd[1];
    // The selector is the top four bits of the little-endian word at cmd[2] and cmd[3], that is,
    // the high nibble of cmd[3]: 0x25 there gives 2.
    const unsigned selector = (static_cast<unsigned>(cmd[2]) | static_cast<unsigned>(cmd[3]) << 8) >> 12;
    std::uint8_t* cdb = cmd + 8;
    if (targetByte < 64) {
        r = refusal(kErrUnitNotPresent);  // no direct targets behind these controllers
        return false;
    }
    // Under SES (protocol 1), the target byte minus 64 is the target and the selector is the LUN,
    // so byte 66 with selector 1 reaches target 2, LUN 1. Under SAF-TE, the selector is the target
    // and the LUN is 0.
    unsigned target = protocol == 1 ? targetByte - 64 : selector;
    unsigned lun = protocol == 1 ? selector : 0;
    SimEnclosure* e = target < 16 ? find(target) : nullptr;
    if (!e) {
        r = refusal(kErrUnitNotPresent);
        return false;
    }
    std::vector<std::uint8_t> answer;
    // CDB bytes 3 and 4, big-endian, are the allocation length of RECEIVE DIAGNOSTIC RESULTS and
    // of an EVPD inquiry, and the parameter list length of SEND DIAGNOSTIC.
    const unsigned allocation = static_cast<unsigned>(cdb[3]) << 8 | cdb[4];
    switch (cdb[0]) {
    case 0x12:
        if (!inquiry(*e, lun, cdb, answer, r)) return false;
        // A standard inquiry is cut to the one-byte length in byte 4; a vital product data page
        // uses the 16-bit length.
        answer.resize(std::min<std::size_t>(answer.size(), cdb[1] & 1 ? allocation : cdb[4]));
        break;
    case 0x1C:
        // Only an SES enclosure with bit 0 of CDB byte 1 set is served, and any other case is
        // refused as an invalid field. A failure inside sesPage keeps the refusal that sesPage
        // set.
        if (!e->ses || !(cdb[1] & 1) || !sesPage(*e, lun, cdb[2], answer, r)) {
            if (!e->ses || !(cdb[1] & 1)) r = refusal(kErrInvalidField);
            return false;
        }
        answer.resize(std::min<std::size_t>(answer.size(), allocation));
        break;
    case 0x1D:
        if (!e->ses) {
            r = refusal(kErrInvalidField);
            return false;
        }
        // Writes return at once; they change state and copy nothing back into the data area.
        return sesControl(*e, lun, data, std::min<std::size_t>(dataLen, allocation), r);
    case 0x3C: {
        const unsigned length = static_cast<unsigned>(cdb[7]) << 8 | cdb[8];
        // Buffer reads are for SAF-TE only. The buffer number is CDB byte 2 and the length is
        // bytes 7 and 8.
        if (e->ses || !safteRead(*e, cdb[2], answer, r)) {
            if (e->ses) r = refusal(kErrInvalidField);
            return false;
        }
        answer.resize(std::min<std::size_t>(answer.size(), length));
        break;
    }
    case 0x3B: {
        const unsigned length = static_cast<unsigned>(cdb[7]) << 8 | cdb[8];
        if (e->ses) {
            r = refusal(kErrInvalidField);
            return false;
        }
        return safteWrite(*e, data, std::min<std::size_t>(dataLen, length), r);
    }
    default:
        r = refusal(kErrInvalidField);
        return false;
    }
    // The answer is cut to the shortest of its own length, the data area and answerBytes.
    std::memcpy(data, answer.data(), std::min({answer.size(), dataLen, answerBytes}));
    return true;
}

bool EnclosureBay::inquiry(SimEnclosure& e, unsigned lun, const std::uint8_t* cdb, std::vector<std::uint8_t>& out,
                           Refusal& r)
{
    // With EVPD set, only page 0x00 (listing 0x00 and 0x80) and page 0x80 (the serial) are served,
    // and they answer the same on every LUN.
    if (cdb[1] & 1) {
        if (cdb[2] == 0x00) {
            out = {0x0D, 0x00, 0x00, 0x02, 0x00, 0x80};
        } else if (cdb[2] == 0x80) {
            auto it = e.raw.find("vpd80");
            if (it != e.raw.end()) {
                out = it->second;
                return true;
            }
            // The length byte holds the serial's size, which the constructor keeps at 251 or less.
            out = {0x0D, 0x80, 0x00, static_cast<std::uint8_t>(e.serial.size())};
            out.insert(out.end(), e.serial.begin(), e.serial.end());
        } else {
            r = refusal(kErrInvalidField);
            return false;
        }
        return true;
    }
    auto it = e.raw.find("inquiry");
    // A raw inquiry answers only for LUN 0; other LUNs get the built answer.
    if (it != e.raw.end() && lun == 0) {
        out = it->second;
        return true;
    }
    // The answer is 96 bytes, with version byte 5 and additional length 91 (96 minus the first 5).
    // A LUN that is not present gets 0x7F in byte 0 and the enclosure's own identity.
    out.assign(96, 0);
    const bool present = e.ses ? lun < e.luns.size() : lun == 0;
    out[0] = present ? (e.ses ? 0x0D : 0x03) : 0x7F;
    out[2] = 5;
    out[4] = 91;
    const SesLun* l = e.ses && present ? &e.luns[lun] : nullptr;
    putText(out, 8, l ? l->vendor : e.vendor, 8);
    putText(out, 16, l ? l->product : e.product, 16);
    putText(out, 32, l ? l->revision : e.revision, 4);
    if (!e.ses) std::memcpy(&out[44], "SAF-TE", 6);
    // An "AMI" enclosure keeps its full revision here.
    putText(out, 37, l ? l->revision : e.revision, 4);
    return true;
}

bool EnclosureBay::sesPage(SimEnclosure& e, unsigned lun, unsigned page, std::vector<std::uint8_t>& out, Refusal& r)
{
    // The LUN is checked before the raw lookup, so a raw page never answers for a LUN without a
    // sub-enclosure.
    if (lun >= e.luns.size()) {
        r = refusal(kErrUnitNotPresent);
        return false;
    }
    auto it = e.raw.find("page" + std::to_string(page));
    if (it != e.raw.end()) {
        // A raw page is returned as given and skips the length fix-up at the end.
        out = it->second;
        return true;
    }
    const SesLun& l = e.luns[lun];
    switch (page) {
    case 0:
        // Page 0 lists pages 0, 1 and 2 from byte 4, plus 3 when there is help text; the 7 bytes
        // give a page length of 3.
        out = {0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02};
        if (e.hasHelp) out.push_back(0x03);
        break;
    case 1: {
        // Page 1 is 8 header bytes and one 40-byte descriptor for this LUN's sub-enclosure only:
        // byte 9 is its id, byte 10 its type header count, and byte 11 the 36 bytes that follow.
        // Four bytes per type header come after: type, count, id and zero.
        out.assign(8 + 40, 0);
        out[0] = 1;
        out[8] = 0x11;
        out[9] = static_cast<std::uint8_t>(lun);
        out[10] = static_cast<std::uint8_t>(l.types.size());
        out[11] = 36;
        std::memcpy(&out[12], l.logicalId.data(), 8);
        putText(out, 20, l.vendor, 8);
        putText(out, 28, l.product, 16);
        putText(out, 44, l.revision, 4);
        for (const SesTypeHeader& h : l.types) {
            out.push_back(static_cast<std::uint8_t>(h.type));
            out.push_back(static_cast<std::uint8_t>(h.elements.size()));
            out.push_back(static_cast<std::uint8_t>(lun));
            out.push_back(0);
        }
        break;
    }
    case 2:
        // Page 2 follows page 1's order, each type's overall status and then its elements, four
        // bytes each; sesControl walks control data in that order. Types of 2 and 1 elements give
        // 8 + 4 * 5 = 28 bytes.
        out.assign(8, 0);
        out[0] = 2;
        for (const SesTypeHeader& h : l.types) {
            out.insert(out.end(), h.overall.begin(), h.overall.end());
            for (const ElementBytes& b : h.elements) out.insert(out.end(), b.begin(), b.end());
        }
        break;
    case 3:
        if (!e.hasHelp) {
            r = refusal(kErrInvalidField);
            return false;
        }
        out = {0x03, 0x00, 0x00, 0x00};
        out.insert(out.end(), e.helpText.begin(), e.helpText.end());
        break;
    default:
        r = refusal(kErrInvalidField);
        return false;
    }
    // Bytes 2 and 3 hold the number of bytes after the first four.
    if (out.size() >= 4) putBe16(&out[2], out.size() - 4);
    return true;
}

// The control page: every element whose SELECT bit is set takes its
// control fields; the others are ignored, as the standard asks.
bool EnclosureBay::sesControl(SimEnclosure& e, unsigned lun, const std::uint8_t* in, std::size_t len, Refusal& r)
{
    // The data must hold at least its 8-byte header and carry page code 2.
    if (lun >= e.luns.size() || len < 8 || in[0] != 2) {
        r = refusal(kErrInvalidField);
        return false;
    }
    std::size_t at = 8;
    for (SesTypeHeader& h : e.luns[lun].types) {
        at += 4;  // the overall element
        for (ElementBytes& b : h.elements) {
            // Data that ends early ends the walk with success, and later elements keep their
            // status. One type of two elements needs 8 + 4 + 8 = 20 bytes, so 16 bytes apply only
            // the first element.
            if (at + 4 > len) return true;
            // Only elements with bit 7 of their first byte set are applied; the overall element's
            // bytes are skipped unread.
            if (in[at] & 0x80) applyControl(h.type, in + at, b);
            at += 4;
        }
    }
    return true;
}

}  // namespace sim
