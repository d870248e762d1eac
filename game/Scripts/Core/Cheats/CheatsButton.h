#pragma once
// A plain button of a cheats section; interactable while its enable test (if any) says so, checked every frame.
#include <functional>

#include "Scripts/Core/Cheats/CheatsCaptionedElement.h"

namespace Engine::Ui
{
class Button;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsButtonDef
{
    Engine::Ui::Text* captionLabel = nullptr;
    /// Null: the button on the element's own object.
    Engine::Ui::Button* button = nullptr;
};

class CheatsButton : public CheatsCaptionedElement
{
public:
    explicit CheatsButton(const CheatsButtonDef& def);

    Engine::Ref<Engine::Ui::Button> Button;
    std::function<bool()> IsEnabledCallback;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
} // namespace Core::Cheats
