/*
 * Keeps at most one entry for each type in a process-wide table that storing, finding, removing
 * and clearing all share. Binding a type again replaces its entry with a warning.
 */
#include "Engine/ServiceRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

#include "Engine/Log.h"

namespace Engine
{
namespace
{
// One static table exists per E; the callers here all pass Entry and so reach the same one.
template <class E> std::unordered_map<std::type_index, E>& Table()
{
    static std::unordered_map<std::type_index, E> table;
    return table;
}
} // namespace

void ServiceRegistry::Store(const std::type_info& type, Entry entry)
{
    auto& table = Table<Entry>();
    if (table.contains(type))
        Log::Warning("[Registry] " + TypeName(type) + " was bound already; the new instance replaces it");
    table[type] = std::move(entry);
}

void* ServiceRegistry::Find(const std::type_info& type)
{
    auto& table = Table<Entry>();
    auto it = table.find(type);
    if (it == table.end())
        return nullptr;
    // An entry bound to an object that is gone is dropped on lookup, so its stale pointer is not
    // returned.
    if (it->second.isObject && !it->second.object)
    {
        table.erase(it);
        return nullptr;
    }
    return it->second.pointer;
}

void ServiceRegistry::Remove(const std::type_info& type) { Table<Entry>().erase(type); }

void ServiceRegistry::Clear() { Table<Entry>().clear(); }

std::string ServiceRegistry::TypeName(const std::type_info& type)
{
    int status = 0;
    // The returned buffer is allocated with malloc and must be freed; on failure the raw type name
    // is used.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}
} // namespace Engine
