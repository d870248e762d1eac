#include "Scripts/Core/Cheats/CheatsButton.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Utils/RectTransformExtensions.h"

namespace Core::Cheats
{
CheatsButton::CheatsButton(const CheatsButtonDef& def) : captionLabel(def.captionLabel), Button(def.button) {}

void CheatsButton::OnCreate()
{
    RectTransform();
    if (!Button)
        Button = GetComponent<Engine::Ui::Button>();
}

void CheatsButton::OnUpdate()
{
    if (auto* b = Button.Get())
        b->SetInteractable(!IsEnabledCallback || IsEnabledCallback());
}

void CheatsButton::SetCaption(const std::string& caption)
{
    if (auto* label = captionLabel.Get())
        label->SetText(caption);
    SetWidth(GetWidth());
}

Engine::Ui::RectTransform* CheatsButton::RectTransform() const
{
    if (!_rectTransform)
        _rectTransform = GetComponent<Engine::Ui::RectTransform>();
    return _rectTransform.Get();
}

void CheatsButton::SetWidth(float width)
{
    if (auto* rect = RectTransform())
        Core::Utils::RectTransformExtensions::SetWidth(*rect, width);
}

float CheatsButton::GetWidth() const
{
    auto* label = captionLabel.Get();
    const float natural = label ? Cheats::CalcTextWidth(label->plainText()) : 0.0f;
    return std::max(natural, static_cast<float>(MinPreferredWidth));
}
} // namespace Core::Cheats
