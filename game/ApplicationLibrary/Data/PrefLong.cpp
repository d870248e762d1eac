/*
 * Maps a text key and a 64-bit integer to a two-column table; the column order declared here is
 * also the order of ToParams and of the indexes FromRow reads.
 */
#include "ApplicationLibrary/Data/PrefLong.h"

#include <array>

namespace CodeBase::ApplicationLibrary::Data
{
namespace
{
constexpr std::array<Engine::SqlColumn, 2> Columns{{
    {"PrefName", Engine::SqlDeclaredType<std::string>(), true},
    {"Value", Engine::SqlDeclaredType<int64_t>(), false},
}};
// RecordType compares the address of this object, so Table() must keep returning this one.
const Engine::SqlTable TableDescription{"PrefLong", Columns};
} // namespace

std::vector<Engine::SqlValue> PrefLong::ToParams() const
{
    return {Engine::SqlValue{_prefName}, Engine::SqlValue{_value}};
}

const Engine::SqlTable& PrefLong::Table() { return TableDescription; }

PrefLong PrefLong::FromRow(const Engine::SqlRow& row)
{
    return PrefLong(std::string(row.Text(0)), row.IsNull(1) ? 0 : row.Int64(1));
}
} // namespace CodeBase::ApplicationLibrary::Data
