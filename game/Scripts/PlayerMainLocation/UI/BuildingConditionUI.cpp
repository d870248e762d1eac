/*
 * Writes the state of one condition into the row's widgets, skipping those that are not set.
 */
#include "Scripts/PlayerMainLocation/UI/BuildingConditionUI.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace PlayerMainLocation::UI
{
void BuildingConditionUI::UpdateView(const Engine::SpriteRef* icon, const std::string& descr, bool isConditionDone)
{
    if (auto* image = _icon.Get())
    {
        // A null icon becomes an empty name, and an unchanged name leaves the image untouched.
        const std::string sprite = icon ? icon->name : std::string();
        if (image->sprite() != sprite)
            image->SetSprite(sprite);
    }
    // An empty text keeps the caption already there.
    if (auto* text = _descr.Get(); text && !descr.empty())
        text->SetText(descr);
    if (auto* done = _doneImage.Get())
        done->gameObject().SetActive(isConditionDone);
}
} // namespace PlayerMainLocation::UI
