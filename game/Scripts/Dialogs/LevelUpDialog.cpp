/*
 * Shows the values of a level gain and scrolls two independent columns of pictures behind them. A
 * caller fills the texts through a SetData overload, which returns the dialog so that PlaySound
 * can be chained. OnBegin takes the last element of each list as the tail of its column, and every
 * update moves the groups and hands the tail role to a group that has wrapped. The lists must
 * therefore end with the lowest group.
 */
#include "Scripts/Dialogs/LevelUpDialog.h"

#include <string>

#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/Audio.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"

namespace Dialogs
{
namespace
{
// Steps in a straight line without overshooting: from (0, 0) to (0, 10) a maxDistance of 4 gives
// (0, 4), and one of 12 gives exactly the target. Coinciding points return early, which keeps the
// division by length defined.
Engine::Vector2 MoveTowards(Engine::Vector2 current, Engine::Vector2 target, float maxDistance)
{
    const Engine::Vector2 delta = target - current;
    const float length = delta.Magnitude();
    if (length <= maxDistance || length <= 0.0f)
        return target;
    return current + delta * (maxDistance / length);
}
} // namespace

void LevelUpDialog::OnEnable()
{
    Dialog::OnEnable();
    for (auto* button : {_closeButton.Get(), _okButton.Get()})
        if (button)
            button->onClick.AddListener({this, &LevelUpDialog::HideFromButton});
}

void LevelUpDialog::OnDisable()
{
    for (auto* button : {_closeButton.Get(), _okButton.Get()})
        if (button)
            button->onClick.RemoveListener({this, &LevelUpDialog::HideFromButton});
    Dialog::OnDisable();
}

LevelUpDialog& LevelUpDialog::SetData(int64_t newLevel, double newPower, const Engine::SpriteRef& oldEquipmentIcon,
                                      const Engine::SpriteRef& newEquipmentIcon)
{
    // The shorter overload hides the equipment row, so it runs first and the row is shown again
    // afterwards.
    SetData(newLevel, newPower);
    if (Engine::GameObject* row = _equipment.Get())
        row->SetActive(true);
    if (Engine::Ui::Image* icon = _oldEquipmentIcon.Get())
        icon->SetSprite(oldEquipmentIcon.name);
    if (Engine::Ui::Image* icon = _newEquipmentIcon.Get())
        icon->SetSprite(newEquipmentIcon.name);
    return *this;
}

LevelUpDialog& LevelUpDialog::SetData(int64_t newLevel, double newPower)
{
    if (Engine::Ui::Text* text = _levelNumberText.Get())
        text->SetText(std::to_string(newLevel));
    if (Engine::Ui::Text* text = _newPowerText.Get())
        text->SetText(CodeBase::ApplicationLibrary::Utils::TextUtils::FormatDouble(newPower));
    if (Engine::GameObject* row = _equipment.Get())
        row->SetActive(false);
    return *this;
}

LevelUpDialog& LevelUpDialog::PlaySound()
{
    if (Engine::AudioSource* sound = _mainSound.Get())
        sound->Play();
    return *this;
}

void LevelUpDialog::OnBegin()
{
    Dialog::OnBegin();
    if (!_backgroundFearGroups.empty())
        _backgroundFearsLast = _backgroundFearGroups.back();
    if (!_foregroundFearGroups.empty())
        _foregroundFearsLast = _foregroundFearGroups.back();
}

void LevelUpDialog::OnUpdate()
{
    const float delta = Engine::Time::deltaTime();
    Scroll(_backgroundFearGroups, _backgroundFearsLast, _backgroundFearsSpeed, delta);
    Scroll(_foregroundFearGroups, _foregroundFearsLast, _foregroundFearsSpeed, delta);
}

void LevelUpDialog::Scroll(std::vector<Engine::Ref<Engine::Ui::RectTransform>>& groups,
                           Engine::Ref<Engine::Ui::RectTransform>& last, float speed, float delta)
{
    Engine::Ui::RectTransform* restart = _restartPoint.Get();
    if (!restart)
        return;
    const Engine::Vector2 target = restart->anchoredPosition();
    for (auto& ref : groups)
    {
        Engine::Ui::RectTransform* group = ref.Get();
        if (!group)
            continue;
        group->SetAnchoredPosition(MoveTowards(group->anchoredPosition(), target, speed * delta));
        // Reaching the restart point lands exactly on its y, so this comparison is false on
        // arrival and the group goes on to wrap.
        if (group->anchoredPosition().y < target.y)
            continue;
        Engine::Ui::RectTransform* tail = last.Get();
        // A lone group, or one that is already the tail, is left where it is, since it cannot be
        // placed below itself.
        if (!tail || tail == group)
            continue;
        // With the tail at y -900 and 400 high, the group goes to -1300. It then becomes the tail,
        // so that the next one to arrive is placed under it.
        group->SetAnchoredPosition({group->anchoredPosition().x, tail->anchoredPosition().y - tail->rect().height});
        last = ref;
    }
}
} // namespace Dialogs
