#pragma once
// An on/off switch of a cheats section; interactable while its enable test (if any) says so.
#include <functional>

#include "Scripts/Core/Cheats/CheatsCaptionedElement.h"

namespace Engine::Ui
{
class Toggle;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsToggleDef
{
    Engine::Ui::Toggle* toggle = nullptr;
    Engine::Ui::Text* captionLabel = nullptr;
};

class CheatsToggle : public CheatsCaptionedElement
{
public:
    explicit CheatsToggle(const CheatsToggleDef& def);

    Engine::Ref<Engine::Ui::Toggle> Toggle;
    std::function<bool()> IsEnabledCallback;

protected:
    void OnUpdate() override;
};
} // namespace Core::Cheats
