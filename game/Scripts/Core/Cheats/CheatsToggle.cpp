#include "Scripts/Core/Cheats/CheatsToggle.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Utils/RectTransformExtensions.h"

namespace Core::Cheats
{
CheatsToggle::CheatsToggle(const CheatsToggleDef& def) : Toggle(def.toggle), captionLabel(def.captionLabel) {}

void CheatsToggle::OnUpdate()
{
    if (auto* t = Toggle.Get())
        t->SetInteractable(!IsEnabledCallback || IsEnabledCallback());
}

void CheatsToggle::SetCaption(const std::string& caption)
{
    if (auto* label = captionLabel.Get())
        label->SetText(caption);
    SetWidth(GetWidth());
}

Engine::Ui::RectTransform* CheatsToggle::RectTransform() const
{
    if (!_rectTransform)
        _rectTransform = GetComponent<Engine::Ui::RectTransform>();
    return _rectTransform.Get();
}

void CheatsToggle::SetWidth(float width)
{
    if (auto* rect = RectTransform())
        Core::Utils::RectTransformExtensions::SetWidth(*rect, width);
}

float CheatsToggle::GetWidth() const
{
    auto* label = captionLabel.Get();
    const float natural = label ? Cheats::CalcTextWidth(label->plainText()) : 0.0f;
    return std::max(natural, static_cast<float>(MinPreferredWidth));
}
} // namespace Core::Cheats
