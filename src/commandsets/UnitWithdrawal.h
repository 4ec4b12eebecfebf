#pragma once
// Deleting or exporting a unit the operating system sees, the same steps in
// both command sets.
#include <cstdint>

#include "api/os/OsInterface.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/WayBack.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/UndoRecord.h"

// When announced, the kernel lets go of the unit's devices first, and only
// then request() runs. When either fails, the unit is still there: the
// kernel gets back exactly the devices it let go of (none it did not have
// before), and the caller keeps the failure's own error; a unit the kernel
// could not get back is named. On success withdrawn (when given) holds the
// devices the kernel let go of. 0 or -1.
template <class Request>
int withdrawUnit(ObjectHandle unit, bool announced, Request request, LunSet* withdrawn = nullptr)
{
    const ObjectHandle controller = asController(unit);
    LunSet removed = 0;
    if ((!announced || OsInterface::notifyUnitChange(controller, unit, 0, &removed) == 0) && request() == 0) {
        if (withdrawn != nullptr) *withdrawn = removed;
        return 0;
    }
    if (removed != 0) {
        const LastErrorRecord reason = lastErrorRecord();
        if (OsInterface::changeUnitLuns(controller, unit, 1, removed) != 0) {
            // The unit's export and a rescan's import tell the kernel of it.
            noteFailedUndo(controller, 'u', unit.unit(),
                           "is left on the controller without its device in the operating system: it could not be told "
                           "of it again",
                           {}, wayBack::unitOutThenRescan(controller.controller(), unit.unit()));
        }
        lastErrorRecord() = reason;
    }
    return -1;
}
