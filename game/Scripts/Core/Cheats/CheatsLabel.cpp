#include "Scripts/Core/Cheats/CheatsLabel.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Utils/RectTransformExtensions.h"

namespace Core::Cheats
{
CheatsLabel::CheatsLabel(const CheatsLabelDef& def) : captionLabel(def.captionLabel)
{
    for (auto* image : def.bounds)
        bounds.emplace_back(image);
}

void CheatsLabel::OnUpdate()
{
    if (!UpdateCallback)
        return;
    std::string text = UpdateCallback();
    auto* label = captionLabel.Get();
    if (label && text == label->text())
        return;
    SetCaption(text);
    CaptionUpdated.Invoke();
}

void CheatsLabel::SetCaption(const std::string& caption)
{
    if (auto* label = captionLabel.Get())
        label->SetText(caption);
    SetWidth(GetWidth());
}

void CheatsLabel::SetBoundsVisible(bool visible)
{
    for (const auto& image : bounds)
        if (auto* i = image.Get())
            i->gameObject().SetActive(visible);
}

Engine::Ui::RectTransform* CheatsLabel::RectTransform() const
{
    if (!_rectTransform)
        _rectTransform = GetComponent<Engine::Ui::RectTransform>();
    return _rectTransform.Get();
}

void CheatsLabel::SetWidth(float width)
{
    if (auto* rect = RectTransform())
        Core::Utils::RectTransformExtensions::SetWidth(*rect, width);
}

float CheatsLabel::GetWidth() const
{
    auto* label = captionLabel.Get();
    const float natural = label ? Cheats::CalcTextWidth(label->plainText()) : 0.0f;
    return std::max(natural, static_cast<float>(MinPreferredWidth));
}
} // namespace Core::Cheats
