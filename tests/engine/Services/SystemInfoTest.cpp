#include <gtest/gtest.h>

#include "Engine/SystemInfo.h"

using namespace Engine;

TEST(SystemInfo, RegionComesFromTheLocaleName)
{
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
