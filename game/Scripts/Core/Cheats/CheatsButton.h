#pragma once
// A plain button of a cheats section; interactable while its enable test (if any) says so, checked every frame.
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Core/Cheats/ICheatsElement.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsButtonDef
{
    Engine::Ui::Text* captionLabel = nullptr;
    /// Null: the button on the element's own object.
    Engine::Ui::Button* button = nullptr;
};

class CheatsButton : public Engine::Behaviour, public ICheatsElement
{
public:
    explicit CheatsButton(const CheatsButtonDef& def);

    Engine::Ref<Engine::Ui::Text> captionLabel;
    Engine::Ref<Engine::Ui::Button> Button;
    int MinPreferredWidth = 200;
    std::function<bool()> IsEnabledCallback;

    /// Shows the caption and sets the width to the preferred one.
    void SetCaption(const std::string& caption);

    Engine::Ui::RectTransform* RectTransform() const override;
    void SetWidth(float width) override;
    float GetWidth() const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    mutable Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
};
} // namespace Core::Cheats
