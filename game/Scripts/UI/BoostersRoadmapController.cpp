/*
 * Draws the owned booster counts on the world map and moves their canvas between two sorting
 * positions. OnBegin settles whether the panel is shown at all and does the first draw; after
 * that, messages subscribed in OnEnable drive everything. A change of counts redraws the panel,
 * the upgrades map switches its canvas off and on, and the cinema dialog lifts it and lowers it
 * again.
 */
#include "Scripts/UI/BoostersRoadmapController.h"

#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/UI/GlobalMapCanvas.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
using Handler = Messenger::BroadcastHandler;

// Image and counter are optional independently, so a booster with only one of them is still drawn.
// A count of 3 gives the On sprite and "3", a count of 0 the Off sprite and "0".
void Draw(Engine::Ui::Image* image, Engine::Ui::Text* counter, const BoostersRoadmapController::OnOffImage& sprites,
          BoosterType type)
{
    const int64_t count = BoosterEntity::BoosterCounter::GetCount(type);
    if (image)
        image->SetSprite(count >= 1 ? sprites.On.name : sprites.Off.name);
    if (counter)
        counter->SetText(std::to_string(count));
}

// Tests the image before taking the address of its transform, so the three getters below return
// null for an unset image.
Engine::Transform* TransformOf(Engine::Ui::Image* image) { return image ? &image->transform() : nullptr; }
} // namespace

Engine::Transform* BoostersRoadmapController::Eye() const { return TransformOf(_eye.Get()); }
Engine::Transform* BoostersRoadmapController::MultiShot() const { return TransformOf(_multiShot.Get()); }
Engine::Transform* BoostersRoadmapController::Raven() const { return TransformOf(_raven.Get()); }

void BoostersRoadmapController::OnBegin()
{
    // Comes before the availability test, so the pack is requested even when the panel is then
    // hidden, and before the first draw, so the counts shown already include it.
    BoostersManager::ApplyInitialPackIfNeed();
    if (!GlobalMapCanvas::IsCinemaAvailable())
    {
        // Leaves before any drawing: sprites, counters and sorting stay as the scene set them.
        gameObject().SetActive(false);
        return;
    }
    RefreshAllBoosters();
    SetViewBack();
}

void BoostersRoadmapController::OnEnable()
{
    Messenger::AddListener(MessengerKeys::ON_BUSTERS_CHANGED, Handler(this, &BoostersRoadmapController::RefreshView));
    Messenger::AddListener(MessengerKeys::ON_UPGRADES_MAP_OPENED, Handler(this, &BoostersRoadmapController::Hide));
    Messenger::AddListener(MessengerKeys::ON_UPGRADES_MAP_CLOSED, Handler(this, &BoostersRoadmapController::Show));
    Messenger::AddListener(MessengerKeys::ON_CINEMA_DIALOG_OPENED,
                           Handler(this, &BoostersRoadmapController::SetViewForward));
    Messenger::AddListener(MessengerKeys::ON_CINEMA_DIALOG_CLOSED,
                           Handler(this, &BoostersRoadmapController::SetViewBack));
}

void BoostersRoadmapController::OnDisable()
{
    // The same five message and handler pairs as in OnEnable; both lists have to change together.
    Messenger::RemoveListener(MessengerKeys::ON_BUSTERS_CHANGED,
                              Handler(this, &BoostersRoadmapController::RefreshView));
    Messenger::RemoveListener(MessengerKeys::ON_UPGRADES_MAP_OPENED, Handler(this, &BoostersRoadmapController::Hide));
    Messenger::RemoveListener(MessengerKeys::ON_UPGRADES_MAP_CLOSED, Handler(this, &BoostersRoadmapController::Show));
    Messenger::RemoveListener(MessengerKeys::ON_CINEMA_DIALOG_OPENED,
                              Handler(this, &BoostersRoadmapController::SetViewForward));
    Messenger::RemoveListener(MessengerKeys::ON_CINEMA_DIALOG_CLOSED,
                              Handler(this, &BoostersRoadmapController::SetViewBack));
}

void BoostersRoadmapController::RefreshAllBoosters()
{
    Draw(_raven.Get(), _ravenCounter.Get(), _ravenImages, BoosterType::RAVEN);
    Draw(_multiShot.Get(), _multiShotCounter.Get(), _multiShotImages, BoosterType::MULTISHOTS);
    Draw(_eye.Get(), _eyeCounter.Get(), _eyeImages, BoosterType::EYE);
}

void BoostersRoadmapController::RefreshView()
{
    // Counts are read afresh for all three boosters, because the handler is not told which one
    // changed.
    RefreshAllBoosters();
    // This also ends a lift made by SetViewForward: a change of counts while the cinema dialog is
    // open puts the panel back at order 1000 without waiting for the closing message.
    SetViewBack();
}

void BoostersRoadmapController::SetViewBack()
{
    if (auto* canvas = _canvas.Get())
    {
        canvas->SetSortingLayerName("UIScene");
        canvas->SetSortingOrder(1000);
    }
}

void BoostersRoadmapController::SetViewForward()
{
    // Sets both layer and order, as SetViewBack does, so either call fully replaces the other's
    // position and repeating one changes nothing.
    if (auto* canvas = _canvas.Get())
    {
        canvas->SetSortingLayerName("UIDialogs");
        canvas->SetSortingOrder(6000);
    }
}

void BoostersRoadmapController::Hide()
{
    // Only the canvas is switched off, not the game object, so this behaviour keeps its listeners
    // and can still receive the message that calls Show.
    if (auto* canvas = _canvas.Get())
        canvas->SetEnabled(false);
}

void BoostersRoadmapController::Show()
{
    if (auto* canvas = _canvas.Get())
        canvas->SetEnabled(true);
}
