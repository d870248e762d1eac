#pragma once
// What the captioned controls of a cheats section have in common: the caption label, a preferred width of 30
// per caption character with a floor, and their own rectangle, which the row layout sizes.
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Core/Cheats/ICheatsElement.h"

namespace Engine::Ui
{
class Selectable;
class Text;
} // namespace Engine::Ui

namespace Core::Cheats
{
class CheatsCaptionedElement : public Engine::Behaviour, public ICheatsElement
{
public:
    Engine::Ref<Engine::Ui::Text> captionLabel;
    int MinPreferredWidth;

    /// Shows the caption and sets the width to the preferred one.
    void SetCaption(const std::string& caption);

    Engine::Ui::RectTransform* RectTransform() const override;
    void SetWidth(float width) override;
    /// The larger of the caption's width and `MinPreferredWidth`.
    float GetWidth() const override;

protected:
    CheatsCaptionedElement(Engine::Ui::Text* caption, int minPreferredWidth);

    /// A control that follows its enable test: interactable when there is no test or the test says so.
    static void FollowEnableTest(Engine::Ui::Selectable* control, const std::function<bool()>& isEnabled);

private:
    mutable Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
};
} // namespace Core::Cheats
