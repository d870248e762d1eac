#pragma once
// A typed registry of single instances, for dependency injection: one instance per type, bound once (by an
// installer at start-up) and asked for by type anywhere.
//
//   ServiceRegistry::Bind<UISpriteContainerSetup>(std::make_shared<UISpriteContainerSetup>());
//   auto& sprites = ServiceRegistry::Get<UISpriteContainerSetup>();
//
// An instance bound by shared_ptr is kept alive by the registry. A scene object (anything derived from
// Engine::Object) bound by reference is held by handle and reads as unbound once destroyed. The registry is
// emptied when the application starts and ends.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "Engine/Error.h"
#include "Engine/Object.h"

namespace Engine
{
class ServiceRegistry
{
public:
    /// Binds `instance` as the one T; a type bound before is replaced (logged).
    template <class T> static void Bind(std::shared_ptr<T> instance)
    {
        Entry entry;
        entry.pointer = instance.get();
        entry.owned = std::move(instance);
        Store(typeid(T), std::move(entry));
    }
    /// Binds an instance the caller owns. Scene objects are held by handle; anything else must outlive its
    /// binding (Unbind it before it dies).
    template <class T> static void BindInstance(T& instance)
    {
        Entry entry;
        entry.pointer = &instance;
        if constexpr (std::is_base_of_v<Object, T>)
        {
            entry.object = Ref<Object>(static_cast<Object*>(&instance));
            entry.isObject = true;
        }
        Store(typeid(T), std::move(entry));
    }
    /// The bound T, or nullptr.
    template <class T> static T* TryGet() { return static_cast<T*>(Find(typeid(T))); }
    /// The bound T; throws KeyNotFoundError naming the type when none is bound.
    template <class T> static T& Get()
    {
        if (T* instance = TryGet<T>())
            return *instance;
        throw KeyNotFoundError("No instance of " + TypeName(typeid(T)) + " is bound");
    }
    template <class T> static bool IsBound() { return TryGet<T>() != nullptr; }
    template <class T> static void Unbind() { Remove(typeid(T)); }
    static void Clear();
    /// Readable name of a type, for messages.
    static std::string TypeName(const std::type_info& type);

private:
    struct Entry
    {
        std::shared_ptr<void> owned;
        void* pointer = nullptr;
        Ref<Object> object;
        bool isObject = false;
    };
    static void Store(const std::type_info& type, Entry entry);
    static void* Find(const std::type_info& type);
    static void Remove(const std::type_info& type);
};
} // namespace Engine
