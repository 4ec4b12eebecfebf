#pragma once
// The named objects a controller, an enclosure or the controller manager
// owns, each under its name.
#include <map>
#include <memory>
#include <string>

#include "errors/QV_Exception.h"

template <class T>
using ObjectRegistry = std::map<std::string, std::unique_ptr<T>>;

// The object of that name; catalog message `missing` when there is none.
template <class T>
T* findByName(const ObjectRegistry<T>& registry, const std::string& key, int missing)
{
    auto it = registry.find(key);
    if (it == registry.end()) throw QV_Exception(missing);
    return it->second.get();
}

// Takes the object in under its name, in place of one of the same name.
template <class T>
void enterByName(ObjectRegistry<T>& registry, std::unique_ptr<T> object)
{
    const std::string key = object->getName();
    registry[key] = std::move(object);
}

// The objects are destroyed in key order, then the entries removed.
template <class T>
void clearInKeyOrder(ObjectRegistry<T>& registry)
{
    for (auto& entry : registry) entry.second.reset();
    registry.clear();
}
