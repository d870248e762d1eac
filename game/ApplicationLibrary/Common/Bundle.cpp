/*
 * Manages the lifetime of a bundle's shared dictionary and reports reads of the wrong type.
 */
#include "ApplicationLibrary/Common/Bundle.h"

namespace CodeBase::ApplicationLibrary::Common
{
void Bundle::InitData() const
{
    if (!_data)
        _data = std::make_shared<std::map<BundleKeys, std::any>>();
}

void Bundle::Clear()
{
    // Clears in place, so copies sharing this dictionary are emptied too.
    if (_data)
        _data->clear();
}

void Bundle::ThrowInvalidCast(BundleKeys key, const std::type_info& stored, const std::type_info& requested)
{
    throw Engine::InvalidCastError("Bundle value under " + Engine::EnumName(key) + " is stored as " + stored.name() +
                                   " and cannot be read as " + requested.name());
}
} // namespace CodeBase::ApplicationLibrary::Common
