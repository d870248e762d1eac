/*
 * Ties the integer record to its SQLite table and turns rows of that table back into records.
 */
#include "ApplicationLibrary/Data/HashedLong.h"

#include <cmath>
#include <limits>

namespace CodeBase::ApplicationLibrary::Data
{
namespace
{
// Rows are found by this name, so changing it would leave values already saved unread.
const Engine::SqlTable TableDescription{"HashedLong", HashedData<int64_t>::Columns};
}

bool HashedLong::IsDefault() const { return Value() == 0; }

const Engine::SqlTable& HashedLong::Table() { return TableDescription; }

HashedLong HashedLong::FromRow(const Engine::SqlRow& row)
{
    HashedLong record;
    record.ReadRow(row);
    return record;
}
} // namespace CodeBase::ApplicationLibrary::Data
