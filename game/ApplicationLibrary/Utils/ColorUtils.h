#pragma once
#include <cstdint>

#include "Engine/Math.h"

namespace CodeBase::ApplicationLibrary::Utils
{
class ColorUtils
{
public:
    ColorUtils() = delete;

    /// Reads the value as 0xRRGGBBAA; each channel divided by 255.
    static Engine::Color CreateColor(uint32_t color);
};
} // namespace CodeBase::ApplicationLibrary::Utils
