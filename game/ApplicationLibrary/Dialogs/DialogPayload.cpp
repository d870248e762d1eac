/*
 * Keeps one std::any per type in a map made on first use, so a payload without values answers a
 * lookup with null.
 */
#include "ApplicationLibrary/Dialogs/DialogPayload.h"

#include <string>

#include "Engine/Error.h"

DialogPayload& DialogPayload::Append(std::type_index type, std::any value)
{
    if (!_data)
        _data = std::make_unique<std::unordered_map<std::type_index, std::any>>();
    // emplace does not overwrite: with an int already stored, a second int leaves the first in
    // place and throws.
    if (!_data->emplace(type, std::move(value)).second)
        throw Engine::InvalidOperationError(std::string("An item with the same key has already been added. Key: ") +
                                            type.name());
    return *this;
}

const std::any* DialogPayload::GetPayload(std::type_index type) const
{
    if (!_data)
        return nullptr;
    auto found = _data->find(type);
    return found == _data->end() ? nullptr : &found->second;
}
