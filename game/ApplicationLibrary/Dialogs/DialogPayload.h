#pragma once
// Typed arguments handed to a dialog opened by address: at most one value per run-time type.
#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

class DialogPayload
{
public:
    /// Stores the value under its type. A second value of the same type throws Engine::InvalidOperationError.
    template <class T> DialogPayload& AppendPayload(T value)
    {
        return Append(std::type_index(typeid(T)), std::any(std::move(value)));
    }
    /// The value stored for exactly that type, or null.
    const std::any* GetPayload(std::type_index type) const;
    /// The value stored as a T, or null.
    template <class T> const T* GetPayload() const
    {
        const std::any* value = GetPayload(std::type_index(typeid(T)));
        return value ? std::any_cast<T>(value) : nullptr;
    }

private:
    DialogPayload& Append(std::type_index type, std::any value);

    /// Made on the first append.
    std::unique_ptr<std::unordered_map<std::type_index, std::any>> _data;
};
