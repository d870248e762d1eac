/*
 * Shows the hit points of the building at one address as a number and as two sliders, looking the
 * building up again on each use. SetParts has to run before creation, because OnCreate hides the
 * parts it was given. While enabled, the REFRESH_HOUSE_SELECTOR message runs Refresh, which writes
 * the number and sets the first slider at once. Setup moves the selector and starts LerpHP, which
 * drags the second slider from the last share to the new one.
 */
#include "Scripts/City/HouseSelectorController.h"

#include <algorithm>
#include <cmath>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/WorldText.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
void Hide(Engine::GameObject* object)
{
    if (object)
        object->SetActive(false);
}
} // namespace

void HouseSelectorController::SetParts(const Parts& parts)
{
    _underhouse = Engine::Ref<Engine::GameObject>(parts.underhouse);
    _shieldIco = Engine::Ref<Engine::GameObject>(parts.shieldIco);
    _sliderHp = Engine::Ref<Engine::GameObject>(parts.sliderHP);
    _txtHP = Engine::Ref<Engine::WorldText>(parts.txtHP);
    _slider = Engine::Ref<Engine::GameObject>(parts.slider);
    _sliderNew = Engine::Ref<Engine::GameObject>(parts.sliderNew);
    _houses = parts.houses;
    _typeSelector = parts.typeSelector;
}

void HouseSelectorController::OnCreate()
{
    if (auto* txt = _txtHP.Get())
        Hide(&txt->gameObject());
    Hide(_shieldIco.Get());
    Hide(_underhouse.Get());
    Hide(_slider.Get());
    Hide(_sliderNew.Get());
}

void HouseSelectorController::OnBegin()
{
    if (auto* slider = _sliderHp.Get())
        slider->transform().SetLocalScale(City::GlobalConfigOrDefaults().houseSelectorScale);
}

void HouseSelectorController::OnEnable()
{
    Messenger::AddListener(MessengerKeys::REFRESH_HOUSE_SELECTOR,
                           Messenger::BroadcastHandler(this, &HouseSelectorController::Refresh));
}

void HouseSelectorController::OnDisable()
{
    // The handler is built again from the same object and method, so this must name the same pair
    // as OnEnable for the removal to match.
    Messenger::RemoveListener(MessengerKeys::REFRESH_HOUSE_SELECTOR,
                              Messenger::BroadcastHandler(this, &HouseSelectorController::Refresh));
}

// 30 of 120 HP gives 0.25. An unknown building or a maximum of zero counts as 0, which also keeps
// the division valid.
float HouseSelectorController::CurrentShare() const
{
    const auto building = Utils::CitiesUtils::GetHouse(_houses);
    if (!building || building->GetMaxHP() <= 0.0)
        return 0.0f;
    return static_cast<float>(building->GetHP() / building->GetMaxHP());
}

void HouseSelectorController::Refresh()
{
    const auto building = Utils::CitiesUtils::GetHouse(_houses);
    if (!building)
        return;
    // Rounded up, so a building with 0.4 HP left shows 1 rather than 0.
    if (auto* txt = _txtHP.Get())
        txt->SetText(Engine::Format::ToString(std::ceil(building->GetHP()), Engine::Format::CurrentCulture()));
    if (_typeSelector == TYPE_SELECTOR::SIMPLE)
        if (auto* slider = _slider.Get())
            slider->transform().SetLocalScale({CurrentShare(), 0.8f, 1.0f});
    if (building->GetHP() <= 0.0)
        Engine::Destroy(&gameObject());
}

void HouseSelectorController::Setup(Engine::Vector3 position)
{
    transform().SetPosition(position);
    const float share = CurrentShare();
    // The running animation is stopped first, or two routines would write the same slider. An
    // inactive selector starts none but still remembers the share, so the next animation begins
    // from there.
    StopRoutine(_lerpRoutine);
    if (gameObject().activeInHierarchy())
        _lerpRoutine = StartRoutine(LerpHP(_previousPercentHP, share));
    _previousPercentHP = share;
}

Engine::Routine HouseSelectorController::LerpHP(float from, float to)
{
    float x = from;
    // Each frame closes a part of the remaining gap, so x nears the target without a fixed end
    // time and the tolerance ends the loop. From 1 to 0.5 with a frame of 0.1 s, the factor is 0.2
    // and x becomes 0.9. The clamp stops a frame longer than 0.5 s from overshooting.
    while (std::fabs(x - to) > 1e-5f)
    {
        co_await Engine::EndOfFrame{};
        x += (to - x) * std::clamp(_lerpTConstant * Engine::Time::deltaTime(), 0.0f, 1.0f);
        if (auto* slider = _sliderNew.Get())
        {
            _cachedVector = slider->transform().localScale();
            _cachedVector.x = x;
            slider->transform().SetLocalScale(_cachedVector);
        }
    }
}
