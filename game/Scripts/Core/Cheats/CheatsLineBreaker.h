#pragma once
// Forces the next control of a section onto a new row; takes no room itself.
#include "Scripts/Core/Cheats/ICheatsElement.h"

namespace Core::Cheats
{
class CheatsLineBreaker final : public ICheatsElement
{
public:
    Engine::Ui::RectTransform* RectTransform() const override { return nullptr; }
    void SetWidth(float width) override { (void)width; }
    float GetWidth() const override { return 0.0f; }
};
} // namespace Core::Cheats
