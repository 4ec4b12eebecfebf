// The unit's set verb and the policy setters behind it: write cache, write
// DPO, auto-verify, ignore-ECC, name, command queuing, Holdfast policy,
// identify and Fastmend.
#include <cstring>
#include <iostream>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/ControllerLog.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"

namespace {

// Twenty characters is the longest name checkNameLength lets through.
constexpr std::size_t kNameMax = 20;
// One byte more than the longest name, so a 20-character name still has a zero byte after it in
// the record that setName sends.
constexpr std::size_t kNameRecord = kNameMax + 1;

// Only these two words let a confirmation warning pass unasked in setFastmendSetting.
bool isQuiet(const std::string& word) { return word == "q" || word == "quiet"; }
// Also accepts "quiet_no_message", which setWriteCache reads as a request to skip its progress
// line too; confirmationAfter never returns that word, since it lets only q and quiet through.
bool asksNothing(const std::string& word) { return isQuiet(word) || word == "quiet_no_message"; }

void check(int result)
{
    // Zero is success; any other result is replaced by the controller's last error, thrown.
    if (result != 0) Controller::throwLastError();
}

// The word after a keyword that must be the last, if any, as its
// confirmation word: only "q" or "quiet" may stand there.
std::string confirmationAfter(std::stringstream& words, int refusal)
{
    std::string next;
    // With nothing left the word is "confirm", which neither isQuiet nor asksNothing accepts, so
    // the handler will ask before a risky change.
    if (!(words >> next)) return "confirm";
    // Whatever follows such a keyword is taken as its confirmation, so "cache=on name=x" is
    // refused here because "name=x" is not q or quiet.
    if (!isQuiet(next)) throw QV_Exception(refusal);
    return next;
}

}  // namespace

// Each word is applied as soon as it is read, so when a later word is refused, the settings before
// it have already been changed on the controller.
int LogicalDisk::setCommand(std::stringstream& words)
{
    words >> std::ws;
    // An empty set command is refused before anything is changed.
    if (words.eof()) throw QV_Exception(kCliInvalidUnitSetCommand);
    // The family code gates keywords: writedpo= needs 4 or more, fastmend= needs 6 or more, and
    // most others need anything but 3. A keyword whose gate fails is not skipped; it falls through
    // to the final refusal.
    const int family = controller.getFamilyCode();
    std::string word;
    while (words >> word) {
        const std::size_t equals = word.find('=');
        // The value is everything after the first '=', so "name=a=b" gives "a=b"; a word with no
        // '=' gives an empty value.
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        if (containsText(word, "cache=")) {
            const std::string confirmation = confirmationAfter(words, kCliInvalidUnitSetCacheCommand);
            applyWriteCache(value, confirmation);
        } else if (containsText(word, "writedpo=") && family >= 4) {
            // Only the three policy words pass, and a refusal carries the cache command's error
            // code.
            if (value != "ignore" && value != "force" && value != "honor") throw QV_Exception(kCliInvalidUnitSetCacheCommand);
            setWriteDpoPolicy(value);
        } else if (containsText(word, "autoverify=") && family != 3) {
            applyAutoVerify(value);
        } else if (containsText(word, "ignoreecc=") && family != 3) {
            applyIgnoreEcc(value);
        } else if (containsText(word, "name=") && family != 3) {
            applyName(value);
        } else if (containsText(word, "qpolicy=") && family != 3) {
            applyQueuingPolicy(value);
        } else if (containsText(word, "holdfast=") && family != 3) {
            const std::string confirmation = confirmationAfter(words, kCliInvalidUnitSetCacheCommand);
            applyHoldfastPolicy(value, confirmation);
        } else if (containsText(word, "identify=") && family != 3) {
            applyIdentify(value);
        } else if ((containsText(word, "fastmend=") || containsText(word, "fmd=")) && family >= 6) {
            const std::string confirmation = confirmationAfter(words, kCliInvalidUnitSetCommand);
            applyFastmend(value, confirmation);
        } else if (word == "help" || word == "?") {
            shellServices()->getHelp()->printUnitHelp("set");
            // Help ends the command at once; any words after it are never read.
            return 0;
        } else {
            throw QV_Exception(kCliInvalidUnitSetCommand);
        }
    }
    return 0;
}

// ---- keyword handlers ----

namespace {

// The value as typed, a new unit name among them, with its control bytes
// escaped.
void progress(const char* opening, const std::string& path, const std::string& value)
{
    // No newline: the line stays open so that done() or reported's "Failed." completes it, and the
    // flush makes it appear before the controller call.
    std::cout << opening << path << " to [" << escapeControlBytes(value) << "] ... " << std::flush;
}

void done() { std::cout << "Done." << std::endl; }

// The change after its progress line: "Done.", or "Failed." and the error.
template <class Change>
void reported(Change change)
{
    // Only QV_Exception is caught; it is rethrown unchanged, so the caller still reports the error
    // after "Failed.".
    try {
        change();
    } catch (const QV_Exception&) {
        std::cout << "Failed." << std::endl;
        throw;
    }
}

}  // namespace

void LogicalDisk::applyWriteCache(const std::string& value, const std::string& confirmation)
{
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidUnitSetCacheCommand);
    // No progress line here: setWriteCache prints its own, after any battery warning and only when
    // it is not silent.
    reported([&] { setWriteCache(value == "on", confirmation); });
}

void LogicalDisk::applyAutoVerify(const std::string& value)
{
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidUnitSetAutoverifyCommand);
    // For a controller named c0 and unit u1 the line reads "Setting Auto-Verify Policy on /c0/u1
    // to [on] ... Done.".
    progress("Setting Auto-Verify Policy on /", controller.getName() + "/" + id, value);
    reported([&] { setAutoVerify(value == "on"); });
    done();
}

void LogicalDisk::applyIgnoreEcc(const std::string& value)
{
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidUnitSetIgnoreECCCommand);
    progress("Setting Ignore ECC Policy on /", controller.getName() + "/" + id, value);
    reported([&] { setIgnoreEcc(value == "on"); });
    done();
}

void LogicalDisk::applyName(const std::string& name)
{
    // The name is not checked here; a name over 20 characters is refused inside setName, after
    // this line, so the user sees "Failed." and then the error.
    progress("Naming unit /", controller.getName() + "/" + id, name);
    reported([&] { setName(name); });
    done();
}

void LogicalDisk::applyQueuingPolicy(const std::string& value)
{
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidUnitSetQueuingPolicyCommand);
    // setQueuingPolicy also refuses families below 6 and type 13, also after this progress line.
    progress("Setting Command Queuing Policy for unit /", controller.getName() + "/" + id, value);
    reported([&] { setQueuingPolicy(value); });
    done();
}

void LogicalDisk::applyHoldfastPolicy(const std::string& value, const std::string& confirmation)
{
    const int mode = holdfastMode(value);
    if (mode < 0) throw QV_Exception(kCliInvalidUnitSetHoldfastPolicyCommand);
    // Mode 2 is performance; only that mode asks for confirmation. Declining returns without a
    // message or a change.
    const bool perform = mode == 2;
    if (perform && !asksNothing(confirmation)) {
        const std::string warning = "Warning: Unit " + getPath() + " holdfast policy is set to Performance" +
                                    " which may cause data loss in the event of power failure.";
        if (!ShellServices::confirm(warning)) return;
    }
    progress("Setting Command Holdfast Policy for unit /", controller.getName() + "/" + id, value);
    reported([&] { setHoldfastPolicy(value); });
    done();
}

void LogicalDisk::applyIdentify(const std::string& value)
{
    // The value is checked only inside setIdentify, after this progress line.
    progress("Sending Identify request for unit /", controller.getName() + "/" + id, value);
    reported([&] { setIdentify(value); });
    done();
}

int LogicalDisk::fastmendCode(const std::string& value)
{
    // Zero marks an unknown word; 2, 3 and 4 are turned into controller settings by
    // setFastmendSetting.
    if (value == "all") return 2;
    if (value == "rebuild") return 3;
    if (value == "disable") return 4;
    return 0;
}

int LogicalDisk::holdfastMode(const std::string& value)
{
    // -1 marks an unknown word; 0, 1 and 2 are sent unchanged as the holdfast mode byte.
    if (value == "protect" || value == "protection") return 0;
    if (value == "balance") return 1;
    if (value == "perform" || value == "performance") return 2;
    return -1;
}

void LogicalDisk::applyFastmend(const std::string& value, const std::string& confirmation)
{
    if (fastmendCode(value) == 0) throw QV_Exception(kCliInvalidUnitSetCommand);
    // The member is stored before the controller is asked, so it holds the requested code even
    // when Fastmend turns out to be unsupported or the user declines.
    fastmend = fastmendCode(value);
    setFastmendSetting(fastmend, confirmation);
}

// ---- setters ----

void LogicalDisk::setWriteCache(bool on, const std::string& confirmation)
{
    // Only "quiet_no_message" hides the progress line; q and quiet still print it.
    const bool silent = confirmation == "quiet_no_message";
    // The warning appears only when turning the cache on, for families above 3, when the
    // controller reports no battery backup unit and no quiet word was given.
    if (on && controller.getFamilyCode() > 3 && controller.getBBU() == nullptr && !asksNothing(confirmation)) {
        const std::string warning =
            "You do not have a battery backup unit installed, enabling write cache on\n" + getPath() +
            " may cause loss of data in the event of power failure.";
        if (!ShellServices::confirm(warning)) return;
    }
    if (!silent) progress("Setting Write Cache Policy on /", controller.getName() + "/" + id, on ? "on" : "off");
    if (on)
        check(loggedCall(&ManagementLog::enableWriteCache, qv_enable_write_cache, handle));
    else
        check(loggedCall(&ManagementLog::disableWriteCache, qv_disable_write_cache, handle));
    if (!silent) done();
}

bool LogicalDisk::getWriteCache(bool cached)
{
    // Type 13 is refused even when the cached value was asked for.
    if (typeCode == 13) throw QV_Exception(kCliInvalidOperationForUnit);
    // With cached set, no controller read is made and the last stored value is returned; a read
    // stores true only for 1, and false for any other byte.
    if (!cached) {
        std::uint8_t value = 0;
        check(qv_get_write_cache(handle, value));
        writeCache = value == 1;
    }
    return writeCache;
}

bool LogicalDisk::getAutoVerify(bool cached)
{
    if (!cached) {
        std::uint8_t value = 0;
        check(qv_get_auto_verify_policy(handle, value));
        autoVerify = value == 1;
    }
    return autoVerify;
}

bool LogicalDisk::getIgnoreEcc(bool cached)
{
    if (controller.getFamilyCode() == 3) throw QV_Exception(kCliInvalidOperationForController);
    // Units that are not redundant are never read and keep their stored value.
    if (!cached && redundant) {
        std::uint8_t value = 0;
        check(qv_get_ignore_ecc_policy(handle, value));
        ignoreEcc = value == 1;
    }
    return ignoreEcc;
}

bool LogicalDisk::setAutoVerify(bool on)
{
    // Family 3 reports success without sending anything.
    if (controller.getFamilyCode() == 3) return true;
    if (on)
        check(loggedCall(&ManagementLog::enableAutoVerify, qv_enable_auto_verify, handle));
    else
        check(loggedCall(&ManagementLog::disableAutoVerify, qv_disable_auto_verify, handle));
    return true;
}

void LogicalDisk::setIgnoreEcc(bool on)
{
    // The types without redundant data refuse the policy outright.
    if (typeCode == 0 || typeCode == 11 || typeCode == 13 || typeCode == 15 || typeCode == 64)
        throw QV_Exception(kCliInvalidOperationForUnit);
    // A type not in the list above is still refused for family 3 or when the unit is not
    // redundant, with the set-command error code this time.
    if (controller.getFamilyCode() == 3 || !redundant) throw QV_Exception(kCliInvalidUnitSetIgnoreECCCommand);
    // On lets a rebuild go on past ECC errors; off halts it.
    if (on)
        check(loggedCall(&ManagementLog::continueOnEccErrorsOnRebuild, qv_continue_on_ecc_errors_on_rebuild, handle));
    else
        check(loggedCall(&ManagementLog::haltOnEccErrorsOnRebuild, qv_halt_on_ecc_errors_on_rebuild, handle));
}

void LogicalDisk::checkNameLength(const std::string& name)
{
    // Exactly 20 characters is accepted.
    if (name.size() > kNameMax) throw QV_Exception(kCliUnitNameTooLong);
}

bool LogicalDisk::setName(const std::string& name)
{
    if (controller.getFamilyCode() == 3) throw QV_Exception(kCliInvalidUnitSetNameCommand);
    checkNameLength(name);
    // The controller takes the whole record: the name, then zeros.
    char record[kNameRecord] = {};
    // Only the name's bytes are copied; the zero-initialised record supplies the padding.
    std::memcpy(record, name.data(), name.size());
    // The call goes through the management log when one exists, otherwise straight to the
    // controller.
    const int result = theManagementLog != nullptr ? theManagementLog->setUnitName(handle, record)
                                                   : qv_set_unit_name(handle, record);
    check(result);
    return true;
}

bool LogicalDisk::setQueuingPolicy(const std::string& value)
{
    // Family and type are checked before the value, so an invalid value on an old family gets the
    // same error.
    if (controller.getFamilyCode() < 6 || typeCode == 13) throw QV_Exception(kCliInvalidUnitSetQueuingPolicyCommand);
    if (value == "on")
        check(loggedCall(&ManagementLog::enableUnitQueuing, qv_enable_unit_queuing, handle));
    else if (value == "off")
        check(loggedCall(&ManagementLog::disableUnitQueuing, qv_disable_unit_queuing, handle));
    else
        throw QV_Exception(kCliInvalidUnitSetQueuingPolicyCommand);
    return true;
}

// Not logged: the unit's identify goes through its drives' enclosure slots.
bool LogicalDisk::setIdentify(const std::string& value)
{
    if (controller.getFamilyCode() < 6) throw QV_Exception(kCliInvalidUnitSetIdentifyCommand);
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidUnitSetIdentifyCommand);
    // Same effect as check(): any nonzero result throws the last error.
    if (qv_identify_unit(handle, value == "on" ? 1 : 0) != 0) Controller::throwLastError();
    return true;
}

void LogicalDisk::setHoldfastPolicy(const std::string& value)
{
    if (typeCode == 13) throw QV_Exception(kCliInvalidOperationForUnit);
    if (controller.getFamilyCode() < 6) throw QV_Exception(kCliInvalidUnitSetHoldfastPolicyCommand);
    const int code = holdfastMode(value);
    // The value is parsed again here because this setter can be called without
    // applyHoldfastPolicy.
    if (code < 0) throw QV_Exception(kCliInvalidUnitSetHoldfastPolicyCommand);
    const auto mode = static_cast<std::uint8_t>(code);
    const int result = theManagementLog != nullptr ? theManagementLog->setHoldfastMode(handle, mode)
                                                   : qv_set_holdfast_mode(handle, mode);
    check(result);
}

void LogicalDisk::setWriteDpoPolicy(const std::string& value)
{
    std::int32_t supported = 0;
    check(qv_is_write_dpo_supported(controller.getHandle(), supported));
    // Not supported is printed, not thrown, so the set command goes on with its next word and
    // still returns 0.
    if (supported == 0) {
        std::cout << "Write DPO is not supported." << std::endl;
        return;
    }
    // ignore gives 0, force 1, and any other word 2; setCommand has already limited the word to
    // honor at this point.
    const std::uint8_t policy = value == "ignore" ? 0 : value == "force" ? 1 : 2;
    progress("Setting Write DPO policy on /", controller.getName() + "/" + id, value);
    check(qv_set_write_dpo_policy(handle, policy));
    done();
}

void LogicalDisk::setFastmendSetting(int code, const std::string& confirmation)
{
    std::int32_t supported = 0;
    check(qv_is_fastmend_supported(controller.getHandle(), supported));
    if (supported == 0) {
        std::cout << "Fastmend is not supported." << std::endl;
        return;
    }
    if (!isFastmendType()) {
        std::cout << "The Fastmend setting cannot be changed for this array type." << std::endl;
        return;
    }
    std::uint8_t current = 0;
    check(qv_get_fastmend_setting(handle, current));
    // Once disabled, Fastmend stays disabled.
    if (current == 0) {
        std::cout << "Current Fastmend state is not changable." << std::endl;
        return;
    }
    std::uint8_t setting = 0;
    std::string word;
    switch (code) {
    // The requested code and the controller byte differ: all (2) is sent as 3, rebuild (3) as 1,
    // disable (4) as 0, the very value that the check above then treats as permanent.
    case 2: setting = 3; word = "all"; break;
    case 3: setting = 1; word = "rebuild"; break;
    case 4: setting = 0; word = "disable"; break;
    default: return;
    }
    // Only disable asks, and only q or quiet skip the question; "quiet_no_message" does not.
    if (code == 4 && !isQuiet(confirmation)) {
        const std::string warning = "Setting Fastmend to disable is permanent for " + getPath() +
                                    "\nand CANNOT be changed at a later time.";
        if (!ShellServices::confirm(warning)) return;
    }
    // This line names the unit by getPath(), not by the controller name and id the other setters
    // use.
    std::cout << "Setting Fastmend policy on " << getPath() << " to [" << word << "] ... " << std::flush;
    check(qv_set_fastmend_setting(handle, setting));
    done();
}
