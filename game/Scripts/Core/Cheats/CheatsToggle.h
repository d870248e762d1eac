#pragma once
// An on/off switch of a cheats section; interactable while its enable test (if any) says so.
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Core/Cheats/ICheatsElement.h"

namespace Engine::Ui
{
class Text;
class Toggle;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsToggleDef
{
    Engine::Ui::Toggle* toggle = nullptr;
    Engine::Ui::Text* captionLabel = nullptr;
};

class CheatsToggle : public Engine::Behaviour, public ICheatsElement
{
public:
    explicit CheatsToggle(const CheatsToggleDef& def);

    Engine::Ref<Engine::Ui::Toggle> Toggle;
    Engine::Ref<Engine::Ui::Text> captionLabel;
    int MinPreferredWidth = 250;
    std::function<bool()> IsEnabledCallback;

    void SetCaption(const std::string& caption);

    Engine::Ui::RectTransform* RectTransform() const override;
    void SetWidth(float width) override;
    float GetWidth() const override;

protected:
    void OnUpdate() override;

private:
    mutable Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
};
} // namespace Core::Cheats
