#pragma once
// Screen and view helpers.
#include <cstdint>
#include <string_view>

#include "Engine/GameObject.h"
#include "Engine/Math.h"

namespace Engine::Ui
{
class Text;
}

namespace CodeBase::ApplicationLibrary::Utils
{
class ViewUtils
{
public:
    ViewUtils() = delete;

    /// A colour with 8-bit channels.
    struct Color32
    {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;

        constexpr Engine::Color ToColor() const { return Engine::Color::FromRGBA8(r, g, b, a); }
        constexpr bool operator==(const Color32&) const = default;
    };

    /// World units of the reference portrait screen.
    static constexpr float BaseScreenHalfHeight = 6.4f;
    static constexpr float BaseScreenHeight = 12.8f;
    static constexpr float BaseScreenWidth = 9.6f;

    /// max((screen height / screen width) / (1280 / 720), 1) x 6.4: the world half height of a camera that
    /// keeps a constant width on portrait screens taller than 9:16.
    static float ScreenHalfHeight();
    static float ScreenHalfHeight(int screenWidth, int screenHeight);

    /// The width in canvas units of the label's text on one line: the sum of the glyph advances of its
    /// characters (rich-text tags included, as written) at the font size the label draws with.
    static float GetOneLineTextWidth(const Engine::Ui::Text& text);

    /// Reads the value as 0xRRGGBBAA (red the highest byte, alpha the lowest).
    static Color32 NewColor(uint32_t aCol);

    /// Depth first, parent first: the parent itself when its name matches exactly, else its children in order;
    /// null when nothing matches.
    static Engine::GameObject* FindInChildren(Engine::Transform& parent, std::string_view name);
};
} // namespace CodeBase::ApplicationLibrary::Utils
