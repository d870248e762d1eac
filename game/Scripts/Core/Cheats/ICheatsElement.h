#pragma once
// A control of a cheats section, as the row layout sees it.
namespace Engine::Ui
{
class RectTransform;
}

namespace Core::Cheats
{
class ICheatsElement
{
public:
    virtual ~ICheatsElement() = default;
    /// The element's rectangle, or null (a line breaker has none).
    virtual Engine::Ui::RectTransform* RectTransform() const = 0;
    virtual void SetWidth(float width) = 0;
    /// The preferred width, from the caption (not from the current rectangle).
    virtual float GetWidth() const = 0;
};
} // namespace Core::Cheats
