// The controller's phys (family 8) and its iostat table.
#include <cstring>
#include <iostream>

#include "api/qv_api.h"
#include "base/LittleEndian.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/Phy.h"
#include "model/Port.h"
#include "text/ShellServices.h"

void Controller::discoverPhys()
{
    HandleList128 list;
    // The 0xFF fill and zero count give an empty list if the call writes nothing.
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    if (qv_get_phy_list(handle, list) != 0) throwLastError();
    // The count is clamped to the array capacity before the handles are indexed.
    if (list.count > HandleList128::kCapacity) list.count = HandleList128::kCapacity;
    for (std::uint32_t i = 0; i < list.count; ++i) {
        std::uint8_t c = 0, number = 0;
        // The phy's name comes from the number parsed out of its handle, not from its list
        // position, so showPhyTable can find it as "phy<number>".
        if (qv_parse_phy_handle(list.handles[i], c, number) != 0) throwLastError();
        addPhy(std::make_unique<Phy>(*this, "phy" + std::to_string(number), number, list.handles[i]));
    }
}

void Controller::showPhyTable()
{
    std::cout << std::endl
              << "                             Device            --- Link Speed (Gbps) ---" << std::endl
              << "Phy     SAS Addesss          Type     Device   Supported  Enabled  Limit" << std::endl
              << std::string(77, '-') << std::endl;
    std::int32_t count = 0;
    // The count is read live, and phys are looked up by the names phy0 to phy(count-1).
    if (qv_get_phy_count(handle, count) != 0) throwLastError();
    // A phy the discovery did not see (the count changed since) is skipped.
    for (std::int32_t i = 0; i < count; ++i) {
        auto it = phys.find("phy" + std::to_string(i));
        if (it != phys.end()) it->second->showRow(true);
    }
}

void Controller::printIostatHeader()
{
    std::cout << std::endl << "Object  Status           Unit   P-IO" << std::endl << std::string(36, '-') << std::endl;
}

void Controller::showIostat()
{
    // Families below 5 are refused before any read or output.
    if (familyCode < 5) throw QV_Exception(kCliInvalidOperationForController);
    // The record holds a 2-byte controller total followed by 256 two-byte port values starting at
    // byte 2, so 2 + 256 × 2 = 514. Port 3, for example, is read from bytes 8 and 9.
    std::uint8_t record[514] = {};
    if (qv_get_iostat(handle, record) != 0) throwLastError();
    printIostatHeader();
    std::cout << ShellServices::padColumn("/" + name, 8) << ShellServices::padColumn("-", 17)
              << ShellServices::padColumn("-", 7) << ShellServices::padColumn(static_cast<unsigned>(getU16(record)), 8)
              << std::endl;
    // The record holds 256 port values; ports beyond them are not listed.
    for (std::size_t i = 0; i < ports.size() && i < 256; ++i) {
        auto it = ports.find("p" + std::to_string(i));
        if (it != ports.end()) it->second->showIostatRow(getU16(record + 2 + 2 * i));
    }
}
