/*
 * Unpacks a colour by shifting each byte down and masking it: 0xFF8000FF gives about (1, 0.502, 0,
 * 1).
 */
#include "ApplicationLibrary/Utils/ColorUtils.h"

namespace CodeBase::ApplicationLibrary::Utils
{
Engine::Color ColorUtils::CreateColor(uint32_t color)
{
    auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}
} // namespace CodeBase::ApplicationLibrary::Utils
