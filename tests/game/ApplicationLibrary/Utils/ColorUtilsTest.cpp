/*
 * Checks that a packed 32-bit colour is split from the highest byte down, and that both colour
 * helpers agree on it.
 */
#include "ApplicationLibrary/Utils/ColorUtils.h"

#include <gtest/gtest.h>

#include "ApplicationLibrary/Utils/ViewUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Utils::ColorUtils;
using CodeBase::ApplicationLibrary::Utils::ViewUtils;

TEST(ColorUtilsTest, ChannelsAreReadAsRRGGBBAA)
{
    EXPECT_EQ(ViewUtils::NewColor(0x11223344u), (ViewUtils::Color32{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(ViewUtils::NewColor(0xFF000000u), (ViewUtils::Color32{255, 0, 0, 0}));
    // Each byte is divided by 255, so 0x80 gives 128/255, slightly more than one half.
    const Engine::Color c = ColorUtils::CreateColor(0xFF80007Fu);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 127.0f / 255.0f);
    EXPECT_EQ(ViewUtils::NewColor(0xFF80007Fu).ToColor(), c);
}
} // namespace
