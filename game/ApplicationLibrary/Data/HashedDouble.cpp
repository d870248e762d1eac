/*
 * Binds the floating-point record to its SQLite table, rebuilds it from rows and decides when its
 * value counts as default.
 */
#include "ApplicationLibrary/Data/HashedDouble.h"

#include <cmath>
#include <limits>

namespace CodeBase::ApplicationLibrary::Data
{
namespace
{
const Engine::SqlTable TableDescription{"HashedDouble", HashedData<double>::Columns};
}

// No double lies strictly between 0 and denorm_min, so 0.0 and -0.0 pass, while NaN compares false
// and counts as non-default.
bool HashedDouble::IsDefault() const { return std::abs(Value()) < std::numeric_limits<double>::denorm_min(); }

const Engine::SqlTable& HashedDouble::Table() { return TableDescription; }

HashedDouble HashedDouble::FromRow(const Engine::SqlRow& row)
{
    HashedDouble record;
    record.ReadRow(row);
    return record;
}
} // namespace CodeBase::ApplicationLibrary::Data
