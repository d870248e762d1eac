#pragma once
// A Hindi label drawn with the Kruti Dev font: when it starts, its Unicode text becomes the font's codes (kept
// as Unicode while that font is missing).
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Text;
}

namespace UserConsentManager
{
class hindiGlyph : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::Ui::Text> hindiText;

protected:
    void OnBegin() override;
};
} // namespace UserConsentManager
