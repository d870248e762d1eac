/*
 * Checks how region and language tag are derived from POSIX-style locale names, and that the
 * device details are filled in. Both derivations drop an encoding after a dot and a modifier after
 * "@", and give an empty text for "C" and "POSIX".
 */
#include <gtest/gtest.h>

#include "Engine/SystemInfo.h"

using namespace Engine;

TEST(SystemInfo, RegionComesFromTheLocaleName)
{
    // Dash and underscore both separate the region, which is upper-cased; "419" shows that digits
    // are valid, while "G!" is not.
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB.UTF-8", "GB"}, {"de_DE@euro", "DE"}, {"pt-br", "BR"}, {"es_419.UTF-8", "419"}, {"C", ""},
        {"POSIX", ""},         {"en", ""},           {"", ""},        {"C.UTF-8", ""},         {"en_G!", ""},
    };
    for (auto [locale, region] : cases)
        EXPECT_EQ(SystemInfo::RegionFromLocale(locale), region) << locale;
}

TEST(SystemInfo, DescribesTheDevice)
{
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    EXPECT_EQ(SystemInfo::OperatingSystem().rfind(SystemInfo::PlatformName(), 0), 0u);
    EXPECT_EQ(SystemInfo::AppVersion(), "0.1.0");
}

TEST(SystemInfo, LanguageTagIsLanguageDashRegionInThePhonesCodes)
{
    // Hebrew and Indonesian use the older codes "iw" and "in". A missing region still leaves the
    // dash, as in "en-".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"pt_BR", "pt-BR"}, {"he_IL.UTF-8", "iw-IL"},
        {"id_ID", "in-ID"},       {"EN_us", "en-US"}, {"en", "en-"},
        {"sr_RS@latin", "sr-RS"}, {"C", ""},          {"POSIX", ""},
        {"C.UTF-8", ""},          {"", ""},           {"e1_GB", ""},
    };
    for (auto [locale, tag] : cases)
        EXPECT_EQ(SystemInfo::LanguageTagFromLocale(locale), tag) << locale;
}
