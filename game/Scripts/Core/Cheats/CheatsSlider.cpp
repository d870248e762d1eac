/*
 * Couples a slider with a caption and a value text. Each slider change passes through
 * OnValueChanged, which refreshes the text and then raises ValueChanged. Setting the caption also
 * moves the track's left edge, and Configure sets the range and first value; subscribe after it to
 * avoid hearing that value.
 */
#include "Scripts/Core/Cheats/CheatsSlider.h"

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Utils/RectTransformExtensions.h"

namespace Core::Cheats
{
CheatsSlider::CheatsSlider(const CheatsSliderDef& def)
    : captionLabel(def.captionLabel), slider(def.slider), valueText(def.valueText)
{
    if (auto* s = slider.Get())
        s->onValueChanged.AddListener(Engine::Delegate<void(float)>(this, &CheatsSlider::OnValueChanged));
}

void CheatsSlider::SetCaption(const std::string& caption)
{
    if (auto* label = captionLabel.Get())
    {
        label->SetText(caption);
        // The caption keeps its own width at the left; the slider takes what is left beside the value.
        const float width = Cheats::CalcTextWidth(label->plainText());
        if (auto* rect = label->GetComponent<Engine::Ui::RectTransform>())
            Core::Utils::RectTransformExtensions::SetWidth(*rect, width);
        // A caption 180 wide puts the track's left offset at 180; the vertical offset is kept.
        if (auto* s = slider.Get())
            if (auto* track = s->GetComponent<Engine::Ui::RectTransform>())
                track->SetOffsetMin({width, track->offsetMin().y});
    }
    SetWidth(GetWidth());
}

void CheatsSlider::Configure(float min, float max, float initialValue, bool onlyWhole)
{
    auto* s = slider.Get();
    if (!s)
        return;
    // Comes first because ShowValue reads this mode to choose its format, and a setter below may
    // already raise a change.
    s->SetWholeNumbers(onlyWhole);
    s->SetMinValue(min);
    s->SetMaxValue(max);
    s->SetValue(initialValue);
    // An initial value equal to the template's raises no change; its text is shown all the same.
    ShowValue(s->value());
}

void CheatsSlider::OnValueChanged(float newValue)
{
    // The text is updated first, so listeners run with the new value already shown.
    ShowValue(newValue);
    ValueChanged.Invoke(newValue);
}

// With whole numbers 3 is shown as "3", otherwise as "3.00".
void CheatsSlider::ShowValue(float value)
{
    auto* s = slider.Get();
    if (auto* text = valueText.Get())
        text->SetText(s && s->wholeNumbers() ? Engine::Format::Composite("{0:0.}", value)
                                             : Engine::Format::Composite("{0:0.00}", value));
}

Engine::Ui::RectTransform* CheatsSlider::RectTransform() const
{
    if (!_rectTransform)
        _rectTransform = GetComponent<Engine::Ui::RectTransform>();
    return _rectTransform.Get();
}

void CheatsSlider::SetWidth(float width)
{
    if (auto* rect = RectTransform())
        Core::Utils::RectTransformExtensions::SetWidth(*rect, width);
}

float CheatsSlider::GetWidth() const
{
    auto* label = captionLabel.Get();
    const float natural = label ? Cheats::CalcTextWidth(label->plainText()) : 0.0f;
    // Room for the value text and the smallest slider is added to the caption's width, so a long
    // caption does not eat into the track's minimum.
    return natural + ValueTextWidth + static_cast<float>(MinimalSliderWidth);
}
} // namespace Core::Cheats
