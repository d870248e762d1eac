/*
 * Switches a plot between its looks. The Set methods go through ActivateView, which turns off the
 * timer and all three sprites before showing one, and they set the blight and particles to match.
 * Construction is the look that ends by itself: it subscribes to the spot's timer and keeps the
 * callback, and OnTimerEnd runs that callback and unsubscribes.
 */
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotView.h"

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/PlayerMainLocation/Entities/BlightController.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotTimer.h"

namespace PlayerMainLocation::Entities
{
namespace
{
void Show(Engine::SpriteRenderer* renderer, bool show)
{
    if (renderer)
        renderer->gameObject().SetActive(show);
}
} // namespace

void BuildingSpotView::ActivateView(Engine::SpriteRenderer* renderer)
{
    if (auto* timer = _buildingSpotTimer.Get())
        timer->gameObject().SetActive(false);
    Show(_oldBuilding.Get(), false);
    Show(_newBuilding.Get(), false);
    Show(_constructionArea.Get(), false);
    Show(renderer, true);
}

void BuildingSpotView::SetDefaultView(std::function<void()> onComplete)
{
    if (auto* blight = _blightController.Get())
        blight->SetDeactiveView();
    ActivateView(_oldBuilding.Get());
    if (onComplete)
        onComplete();
}

void BuildingSpotView::SetConvertedLandView(bool animated, std::function<void()> onComplete)
{
    auto* blight = _blightController.Get();
    if (animated && blight)
    {
        // The previous look stays up while the blight fades in; the swap to the construction area
        // waits for the end of the fade.
        Engine::Ref<BuildingSpotView> self(this);
        blight->ActivateBlight([self, onComplete = std::move(onComplete)] {
            if (auto* view = self.Get())
                view->ActivateView(view->_constructionArea.Get());
            if (onComplete)
                onComplete();
        });
        return;
    }
    ActivateView(_constructionArea.Get());
    if (blight)
        blight->SetDefaultMat();
    if (onComplete)
        onComplete();
}

void BuildingSpotView::SetConstructionProcessView(std::function<void()> onComplete)
{
    ActivateView(_constructionArea.Get());
    if (auto* blight = _blightController.Get())
        blight->SetDefaultMat();
    if (auto* particles = _constructionParticles.Get())
    {
        particles->gameObject().SetActive(true);
        particles->Play();
    }
    auto* timer = _buildingSpotTimer.Get();
    if (!timer)
        return;
    // ActivateView has just switched the timer's object off, so it must be on again before the
    // start for its OnEnable to attach to the countdown.
    timer->gameObject().SetActive(true);
    _onConstructionEnd = std::move(onComplete);
    // A repeated call replaces the callback but must not subscribe again, or OnTimerEnd would run
    // twice for one end.
    if (!_listeningTimer)
    {
        timer->TimerEndEvent += Engine::Delegate<void()>(this, &BuildingSpotView::OnTimerEnd);
        _listeningTimer = true;
    }
    timer->StartTimer();
}

void BuildingSpotView::OnTimerEnd()
{
    // A moved-from std::function is left in an unspecified state, so the member is emptied
    // explicitly; a later end then finds nothing to run.
    auto end = std::move(_onConstructionEnd);
    _onConstructionEnd = {};
    if (end)
        end();
    if (auto* particles = _constructionParticles.Get())
        particles->Stop();
    if (auto* timer = _buildingSpotTimer.Get())
    {
        // The callback may already have hidden the timer by way of SetConstructedView; this also
        // covers a callback that does not change the view.
        timer->gameObject().SetActive(false);
        if (_listeningTimer)
            timer->TimerEndEvent -= Engine::Delegate<void()>(this, &BuildingSpotView::OnTimerEnd);
    }
    _listeningTimer = false;
}

void BuildingSpotView::SetConstructedView(std::function<void()> onComplete)
{
    (void)onComplete;
    ActivateView(_newBuilding.Get());
    if (auto* blight = _blightController.Get())
        blight->SetDefaultMat();
    if (auto* particles = _constructionParticles.Get())
        particles->gameObject().SetActive(false);
}
} // namespace PlayerMainLocation::Entities
