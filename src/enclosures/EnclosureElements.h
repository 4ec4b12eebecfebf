#pragma once
// The elements an enclosure discovers. Each is named by its kind and number
// ("slot3") and printed as "/c" + controller number + its path.
#include <sstream>
#include <string>

#include "base/ObjectHandle.h"
#include "errors/Object.h"

class Enclosure;

// What every element holds: its enclosure, its name ("slot3"), its path,
// its index within the enclosure and its access-interface handle.
class EnclosureElement : public Object {
public:
    EnclosureElement(Enclosure& enclosure, const std::string& name, int index, ObjectHandle handle);
    // Without hardware, for tests.
    EnclosureElement(Enclosure& enclosure, const std::string& name, int index);
    std::string getName() const { return name; }
    std::string getPath() const { return path; }
    int getIndex() const { return index; }
    ObjectHandle getHandle() const { return handle; }

    virtual void showRow(bool withHeader) = 0;
    // Each kind also has
    //   static void showUnreadRow(const Enclosure& enclosure, bool withHeader);
    // the row, "-" throughout, that stands in its table for the elements
    // of an element list that could not be read.

protected:
    bool isSes() const;
    // "/c" + the enclosure's controller number + the path.
    std::string printedName() const;
    // "N/A" without the capability, else "On" or "Off"; getter failures
    // give "" so that each class can answer them its own way.
    // `raises`: a failed read ends the command instead of showing unread.
    std::string identifyText(int (*getter)(ObjectHandle, std::uint8_t&), bool& failed, bool raises = false) const;
    void printIdentifyLine(const std::string& text) const;
    // 0 for the capability missing, 1 to go on.
    bool hasCapability() const;
    // An identify check that left the indicator on: said with the set that
    // switches it off, and thrown.
    [[noreturn]] void failLeftOn() const;
    // The setting line ends in "Failed." and the last error is thrown.
    [[noreturn]] void failSetting() const;
    void printSettingLine(const char* word, const std::string& value) const;

    Enclosure& enclosure;

private:
    std::string name;
    std::string path;
    int index;

protected:
    ObjectHandle handle;
};

class Slot : public EnclosureElement {
public:
    using EnclosureElement::EnclosureElement;
    int command(std::stringstream& words) override;
    void showRow(bool withHeader) override;
    static void showUnreadRow(const Enclosure& enclosure, bool withHeader);
    std::string getStatusText() const;
    std::string getPortText() const;
    std::string getIdentifyText() const;

private:
    void showCommand(std::stringstream& words);
    void setCommand(std::stringstream& words);
    void setIdentify(const std::string& value);
};

class Fan : public EnclosureElement {
public:
    using EnclosureElement::EnclosureElement;
    int command(std::stringstream& words) override;
    void showRow(bool withHeader) override;
    static void showUnreadRow(const Enclosure& enclosure, bool withHeader);
    std::string getStatusText() const;
    std::string getSpeedStepText() const;
    int getRpm() const;
    std::string getIdentifyText() const;

private:
    void showCommand(std::stringstream& words);
    void setCommand(std::stringstream& words);
    void setIdentify(const std::string& value);
    void setSpeed(int speed);
};

class TempSensor : public EnclosureElement {
public:
    using EnclosureElement::EnclosureElement;
    int command(std::stringstream& words) override;
    void showRow(bool withHeader) override;
    static void showUnreadRow(const Enclosure& enclosure, bool withHeader);
    // 0 when it cannot be read.
    int getTemperature() const
    {
        int celsius = 0;
        readTemperature(celsius);
        return celsius;
    }
    // False when the read never reached the enclosure (said); celsius 0 then.
    bool readTemperature(int& celsius) const;
    std::string getStatusText() const;
    std::string getIdentifyText() const;

private:
    void showCommand(std::stringstream& words);
    void setCommand(std::stringstream& words);
    void setIdentify(const std::string& value);
};

class PowerSupply : public EnclosureElement {
public:
    using EnclosureElement::EnclosureElement;
    int command(std::stringstream& words) override;
    void showRow(bool withHeader) override;
    static void showUnreadRow(const Enclosure& enclosure, bool withHeader);
    void getStatus(std::string& status, std::string& state) const;
    void getDcStatus(std::string& voltage, std::string& current) const;
    std::string getIdentifyText() const;

private:
    void showCommand(std::stringstream& words);
    void setCommand(std::stringstream& words);
    void setIdentify(const std::string& value);
};
