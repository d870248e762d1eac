/*
 * Sizes a captioned control from its text: setting the caption writes the label and then applies
 * the preferred width, which is the measured text or the minimum, whichever is larger. The
 * rectangle is looked up on first use and kept for later calls.
 */
#include "Scripts/Core/Cheats/CheatsCaptionedElement.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Utils/RectTransformExtensions.h"

namespace Core::Cheats
{
CheatsCaptionedElement::CheatsCaptionedElement(Engine::Ui::Text* caption, int minPreferredWidth)
    : captionLabel(caption), MinPreferredWidth(minPreferredWidth)
{
}

void CheatsCaptionedElement::SetCaption(const std::string& caption)
{
    if (auto* label = captionLabel.Get())
        label->SetText(caption);
    SetWidth(GetWidth());
}

Engine::Ui::RectTransform* CheatsCaptionedElement::RectTransform() const
{
    if (!_rectTransform)
        _rectTransform = GetComponent<Engine::Ui::RectTransform>();
    return _rectTransform.Get();
}

void CheatsCaptionedElement::SetWidth(float width)
{
    if (auto* rect = RectTransform())
        Core::Utils::RectTransformExtensions::SetWidth(*rect, width);
}

float CheatsCaptionedElement::GetWidth() const
{
    auto* label = captionLabel.Get();
    // With no label the natural width is 0 and the minimum decides. At 30 per character and a
    // minimum of 250, a 5-character caption measures 150 and gets 250, while 10 characters get
    // 300.
    const float natural = label ? Cheats::CalcTextWidth(label->plainText()) : 0.0f;
    return std::max(natural, static_cast<float>(MinPreferredWidth));
}

void CheatsCaptionedElement::FollowEnableTest(Engine::Ui::Selectable* control, const std::function<bool()>& isEnabled)
{
    if (control)
        control->SetInteractable(!isEnabled || isEnabled());
}
} // namespace Core::Cheats
