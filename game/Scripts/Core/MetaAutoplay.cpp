/*
 * Plays the meta screens by pressing their own buttons, taking at most one step per call.
 * UpdateMap looks for work and may enter the hall; UpdateHall then carries the visit from the
 * collection to the way back, and HandleDialogs deals with dialogs lying over the screens. A
 * visit's timers and its leaving flag are reset where UpdateMap presses the hall toggle, so
 * UpdateHall counts on that press for a fresh start. The clicks go through Press, whose result
 * decides whether state may change.
 */
#include "Scripts/Core/MetaAutoplay.h"

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/CinemaDialog.h"
#include "Scripts/Dialogs/GetProfitDialog.h"
#include "Scripts/Dialogs/GuardianInfoDialog.h"
#include "Scripts/GlobalMap/PassiveIncomeView.h"
#include "Scripts/Hall/CreatureFearsCollector.h"
#include "Scripts/Hall/HallScareEffect.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/UI/SwitcherElement.h"
#include "Scripts/UI/UIBtnScale.h"

namespace Core
{
namespace
{
// Returns false without clicking when the button is null, not interactable or hidden, so a caller
// can fall back to another way or try again later.
bool Press(Engine::Ui::Button* button)
{
    if (!button || !button->interactable() || !button->gameObject().activeInHierarchy())
        return false;
    button->Click();
    return true;
}

bool FreeCinemaStepOnOffer()
{
    using View = Dialogs::CinemaDialog::BoosterBonusView;
    if (!GlobalMapCanvas::IsCinemaAvailable() || !Dialogs::CinemaDialog::IsAnyBonusesAvailable())
        return false;
    // Either test is enough: once TicksToResetProgress has passed since the last execution, the
    // step counts as on offer whatever the stored state says.
    return View::ReadState(0) == View::BoosterState::AVAILABLE ||
           Engine::Clock::UtcNowTicks() - Dialogs::CinemaDialog::LastExecutionTicks() >=
               Dialogs::CinemaDialog::TicksToResetProgress;
}
} // namespace

bool MetaAutoplay::HandleDialogs(Engine::Scene& scene)
{
    if (auto* cinema = scene.FindComponent<Dialogs::CinemaDialog>())
    {
        // Until the dialog has begun, the call only claims the turn, so its views are not read too
        // early.
        if (!cinema->HasBegun())
            return true;
        // The free step only; the video steps are left.
        if (cinema->_x1Free.State() == Dialogs::CinemaDialog::BoosterBonusView::BoosterState::AVAILABLE)
            if (Press(cinema->_x1Free.ClaimButton()))
                return true;
        // Reached when the free step is not available or its button refused the press; hiding the
        // dialog keeps the autoplay from waiting on it.
        cinema->Hide();
        return true;
    }
    if (auto* profit = scene.FindComponent<Dialogs::GetProfitDialog>())
    {
        if (!Press(profit->_getProfitButton.Get()))
            profit->Hide();
        return true;
    }
    if (auto* guardian = scene.FindComponent<Dialogs::GuardianInfoDialog>())
    {
        // The exit is requested once; while it runs, the dialog still counts as handled.
        if (!guardian->exiting())
            guardian->ExitFromScreen();
        return true;
    }
    return false;
}

bool MetaAutoplay::UpdateMap(float unscaledDelta)
{
    _sinceMapCheck += unscaledDelta;
    if (_sinceMapCheck < MapCheckInterval)
        return false;
    // Reset before the search, so a look that finds nothing also waits the full interval. At 0.016
    // s per frame that is about 63 frames.
    _sinceMapCheck = 0.0f;
    auto* scene = Engine::Application::Current().scenes().activeScene();
    if (!scene)
        return false;
    // The badges with money.
    for (auto* badge : scene->FindComponents<GlobalMap::PassiveIncomeView>(false))
        if (badge->passiveIncomeMoney() > 0 && badge->HasBegun())
        {
            // One badge per look; further badges wait for the next interval.
            badge->Collect();
            ++_badges;
            return true;
        }
    // The cinema's free step, through the map's cinema button while its notifier shows.
    if (GlobalMapCanvas* canvas = GlobalMapCanvas::Instance(); canvas && FreeCinemaStepOnOffer())
        if (auto* notifier = canvas->_cinemaNotifier.Get(); notifier && notifier->enabled())
            if (Press(canvas->_cinemaButton.Get()))
                return true;
    // The hall, when its toggle shows its dot.
    if (Switcher* menu = Switcher::Instance())
        if (SwitcherElement* prison = menu->_prisonToggle.Get(); prison && prison->IsUnlocked())
            if (auto* dot = prison->_notifier.Get(); dot && dot->activeSelf() && !menu->isAnimating())
                if (Press(prison->_button.Get()))
                {
                    // Reset only after an accepted press. The -1 in _sinceCollect means that
                    // nothing has been collected on this visit.
                    _inHall = 0.0f;
                    _sinceCollect = -1.0f;
                    _leaving = false;
                    ++_hallVisits;
                    return true;
                }
    return false;
}

bool MetaAutoplay::UpdateHall(float unscaledDelta)
{
    CreatureFearsCollector* collector = _hall.Get(unscaledDelta);
    if (!collector)
        return false;
    _inHall += unscaledDelta;
    // After the map toggle is pressed, this return prevents a second press while the hall is still
    // loaded.
    if (_leaving || !collector->HasBegun())
        return true;
    // An open dialog blocks the presses below and also stops the scare timer, while _inHall,
    // advanced above, keeps running.
    if (auto* dialogs = Dialogs::CanvasDialogsController::DialogsContainer(); dialogs && dialogs->HasActiveDialogs())
        return true;
    // A value of zero or more means the collection was made, so the button is pressed at most once
    // per visit.
    if (_sinceCollect >= 0.0f)
        _sinceCollect += unscaledDelta;
    else if (Press(collector->_showProfitDialogButton.Get()))
    {
        _sinceCollect = 0.0f;
        return true;
    }
    // Nothing ready: back at once; after a collection, once the scare is over.
    const bool scareOver = _sinceCollect < 0.0f || _sinceCollect >= ScareWaitSeconds;
    // The half-second minimum holds even with nothing to collect, so a button that becomes ready
    // just after arrival is still caught.
    if (!scareOver || _inHall < 0.5f)
        return true;
    // _leaving is set only by an accepted press; during a menu animation the next call tries
    // again.
    if (Switcher* menu = Switcher::Instance(); menu && !menu->isAnimating())
        if (SwitcherElement* roadmap = menu->RoadmapToggle(); roadmap && Press(roadmap->_button.Get()))
            _leaving = true;
    return true;
}
} // namespace Core
