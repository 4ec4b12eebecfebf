// Firmware images of the older families: the firmware checks the image it
// is sent, so the command set only carries it.
#include <new>
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/LastError.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/classic/FamilyClassic.h"

int FamilyClassic::checkFirmwareImage(ObjectHandle, const std::uint8_t*, std::int32_t) { return 0; }

int FamilyClassic::downloadFirmwareImage(ObjectHandle controller, const std::uint8_t* image, std::int32_t length)
{
    // The single command is sized by the length: nothing to send is no download.
    if (!image || length < 1) return failWithApiError(kApiInvalidFirmwareImageSize);
    std::vector<std::uint8_t> data;
    try {
        data.assign(image, image + length);
    } catch (const std::bad_alloc&) {
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    int fd = -1;
    if (OsInterface::openController(controller, fd) != 0) return -1;
    ClassicCommandPacket packet = makeCommand(kDownloadOpcode, 4);
    putU16(&packet.bytes[ClassicCommandPacket::kCount], kDownloadCount);
    int result = OsInterface::sendClassicCommand(fd, packet, data.data(), static_cast<std::uint32_t>(length),
                                                 kClassicCommandRequest);
    if (result != 0) {
        const LastErrorRecord& r = lastErrorRecord();
        const std::uint32_t classic = kErrorPartController | kErrorFamilyClassic;
        if ((r.flags & classic) == classic && r.controllerCode == kNextBufferExpected) result = 0;
    }
    OsInterface::closeController(fd);
    return result == 0 ? 0 : -1;
}
