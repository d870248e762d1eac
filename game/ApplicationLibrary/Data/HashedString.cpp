/*
 * Ties the text record to its SQLite table and rebuilds records from rows.
 */
#include "ApplicationLibrary/Data/HashedString.h"

namespace CodeBase::ApplicationLibrary::Data
{
namespace
{
const Engine::SqlTable TableDescription{"HashedString", HashedData<std::string>::Columns};
}

bool HashedString::IsDefault() const { return Value().empty(); }

const Engine::SqlTable& HashedString::Table() { return TableDescription; }

HashedString HashedString::FromRow(const Engine::SqlRow& row)
{
    // ReadRow is protected in the base, so the empty record has to be filled inside a member.
    HashedString record;
    record.ReadRow(row);
    return record;
}
} // namespace CodeBase::ApplicationLibrary::Data
