/*
 * Shows ghost visitors around a source house: static ones fade in where they are, while each
 * movable one gets its own routine that shuttles between that house and a dead neighbour.
 * SpawnVisitors sets the source house and starts the routines, which ask the scene's current city
 * for candidates. HideVisitors stops them and fades the visitors out, which also happens when the
 * city is reborn.
 */
#include "Scripts/City/VisitorsController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/GhostVisitor.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Setups/GlobalConfig.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
void SetAlpha(GhostVisitor& visitor, float alpha)
{
    if (auto* renderer = visitor.Renderer())
    {
        auto color = renderer->color();
        color.a = alpha;
        renderer->SetColor(color);
    }
}

// Returns the running tween so that a routine can wait for it; a visitor without a renderer yields
// an empty one.
Engine::Tween Fade(GhostVisitor& visitor, float alpha)
{
    auto* renderer = visitor.Renderer();
    return renderer ? Engine::Tweens::Fade(*renderer, alpha, VisitorsController::VisitorFadingDuration)
                    : Engine::Tween{};
}
} // namespace

void VisitorsController::AddStaticVisitor(GhostVisitor& visitor) { _staticVisitors.emplace_back(&visitor); }
void VisitorsController::AddMovableVisitor(GhostVisitor& visitor) { _movableVisitors.emplace_back(&visitor); }
HouseController* VisitorsController::Neighbour() const { return _neighbour.Get(); }

void VisitorsController::OnCreate()
{
    for (auto* list : {&_staticVisitors, &_movableVisitors})
        for (auto& ref : *list)
            if (auto* visitor = ref.Get())
                SetAlpha(*visitor, 0.0f);
}

void VisitorsController::OnEnable()
{
    // The flag keeps the listener from being added twice, and OnDisable removes it only if it was
    // added.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_CITY_REBIRTH,
                           Messenger::BroadcastHandler(this, &VisitorsController::OnCityRebirth));
    _listening = true;
}

void VisitorsController::OnDisable()
{
    StopAllRoutines();
    KillVisitorTweens();
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_CITY_REBIRTH,
                              Messenger::BroadcastHandler(this, &VisitorsController::OnCityRebirth));
    _listening = false;
}

void VisitorsController::KillVisitorTweens()
{
    for (auto* list : {&_staticVisitors, &_movableVisitors})
        for (auto& ref : *list)
            if (auto* visitor = ref.Get())
            {
                // Movement is tweened on the transform and alpha on the renderer, so both targets
                // need a kill.
                Engine::Tweens::Kill(visitor->transform());
                if (auto* renderer = visitor->Renderer())
                    Engine::Tweens::Kill(*renderer);
            }
}

// Passing false leaves the movable visitors where the rebirth catches them; they fade out on the
// spot.
void VisitorsController::OnCityRebirth() { HideVisitors(false); }

void VisitorsController::SpawnVisitors(HouseController& sourceHouse)
{
    // With spirits switched off in the config nothing changes, not even the remembered source
    // house.
    if (!City::GlobalConfigOrDefaults().isSpiritsHouses)
        return;
    _sourceHouse = &sourceHouse;
    for (auto& ref : _staticVisitors)
        if (auto* visitor = ref.Get())
            Fade(*visitor, 1.0f);
    for (auto& ref : _movableVisitors)
        if (auto* visitor = ref.Get())
        {
            visitor->EnableTrails();
            // The fade-in is left to the routine, which first has to find a dead neighbour.
            StartRoutine(MovingBetweenHouses(ref));
        }
}

void VisitorsController::HideVisitors(bool resetPositions)
{
    for (auto& ref : _staticVisitors)
        if (auto* visitor = ref.Get())
            Fade(*visitor, 0.0f);
    // Routines stop before the fade-out starts; a live one could begin its next move or fade over
    // it.
    StopAllRoutines();
    for (auto& ref : _movableVisitors)
        if (auto* visitor = ref.Get())
        {
            Engine::Tweens::Kill(visitor->transform());
            Fade(*visitor, 0.0f);
            if (resetPositions)
                if (auto* source = _sourceHouse.Get())
                    visitor->transform().SetPosition(source->transform().position());
            visitor->DisableTrails();
        }
}

// Rejects null entries and the source itself, which would make a trip of zero length.
bool VisitorsController::IsNotSourceAndDead(const std::pair<HouseController*, float>& houseAndDistance) const
{
    auto* house = houseAndDistance.first;
    return house && house != _sourceHouse.Get() && house->IsDead();
}

// One round is fade in, travel, fade out and rest, first to the neighbour and then home: four
// fades, two travels and two rests. The neighbour is chosen anew each round, so houses that died
// in the meantime count. The loop ends when the visitor is gone or the routines are stopped.
Engine::Routine VisitorsController::MovingBetweenHouses(Engine::Ref<GhostVisitor> movableVisitor)
{
    co_await Engine::WaitSeconds{MovableVisitorStartDelay};
    for (;;)
    {
        HouseController* neighbour = nullptr;
        auto* source = _sourceHouse.Get();
        auto* scene = SceneController::instance.Get();
        auto* city = scene ? scene->GetCityController() : nullptr;
        if (source && city)
            for (const auto& entry : city->GetDistancesToHouses(source->transform().position()))
                if (IsNotSourceAndDead(entry))
                {
                    neighbour = entry.first;
                    break;
                }
        auto* visitor = movableVisitor.Get();
        if (!visitor)
            co_return;
        if (!neighbour)
        {
            // No dead neighbour, source or city yet: look again after the timeout instead of
            // ending the routine.
            co_await Engine::WaitSeconds{HouseFindingTimeout};
            continue;
        }
        _neighbour = neighbour;
        // Both positions are copied before the trip's first wait, so neither house pointer is used
        // after a suspension.
        const Engine::Vector3 there = neighbour->transform().position();
        const Engine::Vector3 home = source->transform().position();
        visitor->SetDirection(there - visitor->transform().position());
        co_await Fade(*visitor, VisitorSourceAlpha).WaitForCompletion();

        for (const Engine::Vector3 target : {there, home})
        {
            // The visitor may be destroyed during a wait, so its reference is resolved again
            // before use.
            visitor = movableVisitor.Get();
            if (!visitor)
                co_return;
            // On the way back the trails, switched off before the rest, come on again and the
            // heading is reversed.
            if (target == home)
            {
                visitor->EnableTrails();
                visitor->InvertDirection();
                co_await Fade(*visitor, VisitorSourceAlpha).WaitForCompletion();
                visitor = movableVisitor.Get();
                if (!visitor)
                    co_return;
            }
            co_await Engine::Tweens::Move(visitor->transform(), target, TravelTime).WaitForCompletion();
            visitor = movableVisitor.Get();
            if (!visitor)
                co_return;
            co_await Fade(*visitor, 0.0f).WaitForCompletion();
            if (auto* resting = movableVisitor.Get())
                resting->DisableTrails();
            co_await Engine::WaitSeconds{MovableVisitorResting};
        }
        if (auto* again = movableVisitor.Get())
            again->EnableTrails();
    }
}
