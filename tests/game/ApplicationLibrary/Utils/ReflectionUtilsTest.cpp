/*
 * Checks the lookup of attributes attached to an enum value, where an attribute type has its own
 * table keyed by that value. The fixture declares an enum and one NhEnumAttributes overload per
 * table, and the tests ask ReflectionUtils::GetAttribute for one type and one value at a time. A
 * single match gives a pointer to the entry, no match gives null, and two matches raise an error.
 */
#include "ApplicationLibrary/Utils/ReflectionUtils.h"

#include <cstdint>
#include <span>
#include <string_view>

#include <gtest/gtest.h>

#include "Engine/Enum.h"
#include "Engine/Error.h"

namespace ReflectionFixture
{
#define NH_TEST_BOOSTER(X) X(NONE, 0) X(RAVEN, 2) X(EYE, 8)
NH_ENUM(Booster, int32_t, NH_TEST_BOOSTER)

struct Icon
{
    std::string_view sprite;
};
struct Price
{
    int amount;
};
// Has no NhEnumAttributes overload, so looking it up must give null rather than fail to compile.
struct Unused
{
};

using CodeBase::ApplicationLibrary::Utils::EnumAttribute;

// The unnamed pointer parameters carry no data; their types alone select the table.
inline std::span<const EnumAttribute<Booster, Icon>> NhEnumAttributes(Booster*, Icon*)
{
    // Static storage keeps the array alive behind the returned span.
    static constexpr EnumAttribute<Booster, Icon> table[] = {{Booster::RAVEN, {"raven"}}, {Booster::EYE, {"eye"}}};
    return table;
}

// EYE declares its price twice, which a lookup must refuse.
inline std::span<const EnumAttribute<Booster, Price>> NhEnumAttributes(Booster*, Price*)
{
    static constexpr EnumAttribute<Booster, Price> table[] = {
        {Booster::RAVEN, {5}}, {Booster::EYE, {1}}, {Booster::EYE, {2}}};
    return table;
}
} // namespace ReflectionFixture

namespace
{
using CodeBase::ApplicationLibrary::Utils::ReflectionUtils;
using ReflectionFixture::Booster;

TEST(ReflectionUtilsTest, FindsTheAttributeOfTheValue)
{
    const auto* icon = ReflectionUtils::GetAttribute<ReflectionFixture::Icon>(Booster::EYE);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, "eye");
    EXPECT_EQ(ReflectionUtils::GetAttribute<ReflectionFixture::Price>(Booster::RAVEN)->amount, 5);
}

TEST(ReflectionUtilsTest, NoneWhenTheValueOrTheTypeHasNoAttribute)
{
    EXPECT_EQ(ReflectionUtils::GetAttribute<ReflectionFixture::Icon>(Booster::NONE), nullptr);
    EXPECT_EQ(ReflectionUtils::GetAttribute<ReflectionFixture::Unused>(Booster::RAVEN), nullptr);
}

TEST(ReflectionUtilsTest, TwoAttributesOfOneTypeAreAnError)
{
    try
    {
        ReflectionUtils::GetAttribute<ReflectionFixture::Price>(Booster::EYE);
        FAIL() << "expected an error";
    }
    catch (const Engine::InvalidOperationError& error)
    {
        // The message has to name the enum value, not just report a duplicate.
        EXPECT_NE(std::string(error.what()).find("Booster.EYE"), std::string::npos) << error.what();
    }
}
} // namespace
