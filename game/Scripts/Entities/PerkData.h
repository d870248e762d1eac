#pragma once
// Display data of one perk kind: its localisation term and the texts before and after its value.
#include <string>
#include <utility>

struct PerkData
{
    PerkData() = default;
    PerkData(std::string localizationTerm, std::string prefix, std::string postfix)
        : LocalizationTerm(std::move(localizationTerm)), Prefix(std::move(prefix)), Postfix(std::move(postfix))
    {
    }

    std::string LocalizationTerm;
    std::string Prefix;
    std::string Postfix;
};
