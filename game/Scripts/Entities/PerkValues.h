#pragma once
// A perk dictionary that keeps insertion order: PerkType -> value, each kind at most once. Items, skills and
// skill tables hand their perks out in the order their rows list them.
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Entities/PerkType.h"

class PerkValues
{
public:
    using Entry = std::pair<PerkType, double>;

    PerkValues() = default;

    /// Adds the perk when it is not there yet; false (and nothing changes) when it already is.
    bool TryAdd(PerkType perkType, double value);
    /// Adds or replaces.
    void Set(PerkType perkType, double value);
    bool Contains(PerkType perkType) const { return Find(perkType) != nullptr; }
    /// The value, or empty when the perk is absent.
    std::optional<double> TryGet(PerkType perkType) const;
    double Get(PerkType perkType, double defaultValue) const;
    double* Find(PerkType perkType);
    const double* Find(PerkType perkType) const;

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const std::vector<Entry>& entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

    bool operator==(const PerkValues&) const = default;

private:
    std::vector<Entry> _entries;
};
