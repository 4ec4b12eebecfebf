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

// The same where the registry may lack objects it could not read: a name
// not found then fails with why they were not read, when that is known
// (unread), as it cannot be said not to exist.
template <class T>
T* findByName(const ObjectRegistry<T>& registry, const std::string& key, int missing, const std::string& unread)
{
    if (!unread.empty() && registry.find(key) == registry.end()) throw QV_Exception(unread);
    return findByName(registry, key, missing);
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
