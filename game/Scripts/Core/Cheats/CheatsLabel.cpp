/*
 * Polls the text generator on every update and touches the caption only when the text differs, so
 * that CaptionUpdated, and the layout that may follow it, is not raised each frame.
 */
#include "Scripts/Core/Cheats/CheatsLabel.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Core::Cheats
{
CheatsLabel::CheatsLabel(const CheatsLabelDef& def) : CheatsCaptionedElement(def.captionLabel, 250)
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
    // Without a label there is nothing to compare with, so each update then raises the event.
    if (label && text == label->text())
        return;
    SetCaption(text);
    CaptionUpdated.Invoke();
}

void CheatsLabel::SetBoundsVisible(bool visible)
{
    for (const auto& image : bounds)
        if (auto* i = image.Get())
            i->gameObject().SetActive(visible);
}
} // namespace Core::Cheats
