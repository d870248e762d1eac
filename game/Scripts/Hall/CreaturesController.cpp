/*
 * Shows one caught creature in the hall and plays its share of a collection. The collector asks
 * for the caught state and calls Scare after reading the profit; two timers then send the coins
 * and refresh the money counter. Tapping opens the info dialog independently of all this.
 */
#include "Scripts/Hall/CreaturesController.h"

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Service/AnimationSource.h"
#include "Engine/GameObject.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/GuardianInfoDialog.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/CreaturesUtils.h"

namespace Hall
{
void CreaturesController::TakeCaughtState()
{
    _creatureIsCatched = Utils::CreaturesUtils::GetCreatureState(_creature);
    if (auto* picture = _objCreature.Get())
        picture->SetActive(_creatureIsCatched);
}

void CreaturesController::Scare(bool x2)
{
    // Kept in a field because FlyCoins runs 3.3 s later and needs it to choose the number of
    // coins.
    _x2 = x2;
    Schedule("FlyCoins", CoinsDelay, [this] { FlyCoins(); });
    // Comes 1.5 s after the coins set off. The lambda captures nothing, as the refresh does not
    // depend on this place.
    Schedule("RefreshMoney", RefreshDelay, [] { ResourceCounter::RefreshAnimated(Utils::ResourceType::MONEY, 0.0f); });
}

void CreaturesController::FlyCoins()
{
    // No counter to fly to: the money is already paid, only the picture is skipped.
    ResourceCounter* counter = ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY);
    Engine::Transform* target = counter ? counter->FlyingResourcesTarget() : nullptr;
    AnimationSource* flight = Core::Context::AnimationSource();
    if (!target || !flight)
        return;
    flight->AnimateObject(AnimationType::Circle, AnimateObjectType::MONEY, transform().position(), *target, 1.0f,
                          _x2 ? 10 : 5, 0.0f, 0.0f, 1.0f, 1.0f, 1.5f, 0.8f, {0.0f, 0.0f});
}

void CreaturesController::OnPointerDown(Engine::PointerEventData& eventData)
{
    (void)eventData;
    DialogsContainer* container = Dialogs::CanvasDialogsController::DialogsContainer();
    if (!container)
        return;
    if (Dialogs::GuardianInfoDialog* dialog = container->ShowGuardianInfoDialog())
        dialog->SetGuardian(_creature);
}
} // namespace Hall
