/*
 * Plays the game by itself, pressing buttons and tapping the screen at a player's pace. Each frame
 * OnUpdate asks its rules in a fixed order: tutorial, dialogs, location and map, hall, opening
 * scene, and last the fight with its boosters, upgrades and taps. A rule that returns true owns
 * the frame, and those after it do not run. Timers count unscaled time, so the pace does not
 * follow the game's time scale. Buttons are clicked directly, while objects in the world and
 * tutorial pointers are tapped through scripted input at their screen position.
 */
#include "Scripts/Core/Autoplay.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Boosters/BoosterView.h"
#include "Scripts/Character/Skills/UISkillsController.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/Dialogs/ConfirmDialog.h"
#include "Scripts/Dialogs/DefeatDialog.h"
#include "Scripts/Dialogs/DialogTutorStory.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Dialogs/EquipmentListView.h"
#include "Scripts/Dialogs/ExitDialog.h"
#include "Scripts/Dialogs/GetCompensationDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/Dialogs/PlayerCustomizationDialog.h"
#include "Scripts/Dialogs/SkillUpgradeDialog.h"
#include "Scripts/Entities/BlackVehicle.h"
#include "Scripts/Entities/FearedDream.h"
#include "Scripts/Entities/ShamanController.h"
#include "Scripts/FirstScene/FirstSceneEnvironment.h"
#include "Scripts/FirstScene/FirstSceneSleepingManController.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameTutorial/TutorScreenAnchor.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "Scripts/btnQuickUpgradeController.h"

namespace Core
{
namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

/// A button at its full size, no longer growing: a player can see and press it.
bool IsGrown(const Engine::Ui::Button& button)
{
    // The 0.99 allows for rounding at full size. The tween check matters as well: a button
    // overshooting to 1.05 passes the size test but is still moving.
    const Engine::Transform& t = button.transform();
    return button.gameObject().activeInHierarchy() && t.localScale().x >= 0.99f && !Engine::Tweens::IsTweening(&t);
}

// OnEnable and OnDisable both walk this one list, so a key added here is subscribed and
// unsubscribed alike.
constexpr MessengerKeys kDialogKeys[] = {MessengerKeys::ON_DIALOG_OPENED, MessengerKeys::ON_DIALOG_CLOSED,
                                         MessengerKeys::ON_COMIX_SHOW, MessengerKeys::ON_COMIX_HIDE};
} // namespace

void Autoplay::OnEnable()
{
    for (MessengerKeys key : kDialogKeys)
        Messenger::AddListener(key, Messenger::BroadcastHandler(this, &Autoplay::OnDialogsChanged));
    Engine::Application::Current().scenes().sceneLoaded +=
        Engine::Event<Engine::Scene&>::Handler(this, &Autoplay::OnSceneLoaded);
    // Forces a search on the first update, because a dialog opened before the listeners were added
    // has sent its message already.
    _dialogsChanged = true;
}

void Autoplay::OnDisable()
{
    // The handlers are bound to this object, so they must be removed with the same keys and
    // methods they were added with.
    for (MessengerKeys key : kDialogKeys)
        Messenger::RemoveListener(key, Messenger::BroadcastHandler(this, &Autoplay::OnDialogsChanged));
    Engine::Application::Current().scenes().sceneLoaded -=
        Engine::Event<Engine::Scene&>::Handler(this, &Autoplay::OnSceneLoaded);
}

// The order of the checks is the priority. Timers further down stand still while an earlier rule
// owns the frame, so a long dialog does not build up fight time.
void Autoplay::OnUpdate()
{
    if (FollowTutorial())
        return;
    _sinceDialogSearch += Engine::Time::unscaledDeltaTime();
    // Searching the scene for each kind of dialog is costly, so it is done on a change or once per
    // DialogPollInterval, which catches dialogs that announce nothing.
    if (_dialogsChanged || _sinceDialogSearch >= DialogPollInterval)
    {
        _sinceDialogSearch = 0.0f;
        ++_dialogSearches;
        // While a dialog is up, look again next frame: the press may close it only after an animation.
        _dialogsChanged = HandleDialogs();
        if (_dialogsChanged)
            return;
    }
    // VisitFromMap is asked only when Update returns false, because || stops at the first true.
    if (_location.Update(Engine::Time::unscaledDeltaTime()) || _location.VisitFromMap())
        return;
    if (_map.Update(Engine::Time::unscaledDeltaTime()))
        return;
    if (_map.meta().UpdateHall(Engine::Time::unscaledDeltaTime()))
        return;
    if (PlayOpening())
        return;
    _sincePowers += Engine::Time::unscaledDeltaTime();
    if (_sincePowers >= PowersPollInterval)
    {
        // Timers are set to zero and not reduced by the interval, so one very long frame leads to
        // one action and not a burst. The reset comes before the attempt, so a try that finds
        // nothing to press also waits a full interval.
        _sincePowers = 0.0f;
        UseBoostersAndSkills();
    }
    _sinceUpgrade += Engine::Time::unscaledDeltaTime();
    if (_sinceUpgrade >= UpgradeInterval)
    {
        _sinceUpgrade = 0.0f;
        PressQuickUpgrade();
    }
    _sinceTap += Engine::Time::unscaledDeltaTime();
    if (_sinceTap < TapInterval)
        return;
    _sinceTap = 0.0f;
    TapAttackedHouse();
}

// Returns true when the tutorial owns the frame, which includes frames spent waiting between
// presses. Returning false there would let the fight rules tap elsewhere while the tutorial
// expects its own press.
bool Autoplay::FollowTutorial()
{
    const float delta = Engine::Time::unscaledDeltaTime();
    // Counted with or without a tutorial, so the first page of a story met after a quiet spell is
    // pressed at once.
    _sinceTutorialPress += delta;
    auto* scene = Engine::Application::Current().scenes().activeScene();
    if (!scene)
        return false;
    // A story dialog: its next button, page after page.
    auto* story = _story.Get(delta);
    if (Engine::Ui::Button* next = story ? story->_btnNext.Get() : nullptr)
    {
        if (_sinceTutorialPress >= TutorialPressInterval)
        {
            _sinceTutorialPress = 0.0f;
            next->Click();
            ++_tutorialPresses;
        }
        return true;
    }
    Engine::GameObject* anchor = GameTutorial::TutorialController::ActualPointerAnchor();
    if (!anchor)
    {
        // Forgetting the anchor makes the same object count as new when it is pointed at again,
        // with a fresh give-up time.
        _tutorialAnchor = {};
        return false;
    }
    if (_tutorialAnchor.Get() != anchor)
    {
        _tutorialAnchor = Engine::Ref<Engine::GameObject>(anchor);
        _sinceFirstTutorialPress = 0.0f;
        // Filling the timer lets a new anchor be pressed in this same frame, without waiting out
        // the interval left from the previous one.
        _sinceTutorialPress = TutorialPressInterval;
    }
    else
        _sinceFirstTutorialPress += delta;
    // A pointer that a press did not take away lets the screen's own rules go on.
    if (_sinceFirstTutorialPress > TutorialGiveUpSeconds)
        return false;
    if (_sinceTutorialPress < TutorialPressInterval)
        return true;
    Engine::Vector2 screen;
    // Without a screen point the timer is left full, so the next frame tries again while the other
    // rules get this one.
    if (!GameTutorial::TutorScreenAnchor::ScreenPointOf(*anchor, screen))
        return false;
    _sinceTutorialPress = 0.0f;
    Engine::Input::script().Tap(screen);
    ++_tutorialPresses;
    return true;
}

// Returns true for as long as the opening is found, even when nothing is tapped, so the city rules
// stay off during it.
bool Autoplay::PlayOpening()
{
    auto* opening = _opening.Get(Engine::Time::unscaledDeltaTime());
    if (!opening)
        return false;
    // From the hand's appearance until the ending starts, the man is tapped as the hand asks; the comic that
    // follows is paged by HandleDialogs.
    const bool waiting =
        opening->hand() || (opening->isAttack && !FirstScene::FirstSceneEnvironment::Own().isActivatedComix);
    // This timer is shared with the comic pages and the house taps. They do not count it twice in
    // a frame, because whichever rule uses it ends the update before the next is reached.
    _sinceTap += Engine::Time::unscaledDeltaTime();
    if (!waiting || _sinceTap < TapInterval)
        return true;
    // Reset before the man and the camera are checked, so a missing one costs a whole TapInterval
    // before the next try.
    _sinceTap = 0.0f;
    auto* man = opening->_sleepingMan.Get();
    Engine::Camera* camera = Engine::Camera::main();
    if (!man || !camera || !man->gameObject().activeInHierarchy())
        return true;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(man->transform().position());
    Engine::Input::script().Tap({screen.x, screen.y});
    ++_taps;
    return true;
}

// The money test is strict: at a price of 100 it presses with 101 but not with exactly 100. A
// button scaled below half size counts as not shown.
void Autoplay::PressQuickUpgrade()
{
    auto* scene = Engine::Application::Current().scenes().activeScene();
    auto* quick = scene ? scene->FindComponent<btnQuickUpgradeController>() : nullptr;
    // Shown (scaled up) once the offer is affordable, as a player sees it.
    if (!quick || quick->transform().localScale().x < 0.5f ||
        !(quick->initialPriceUpgrade < Utils::ResourcesUtils::GetMoney()))
        return;
    if (auto* button = quick->gameObject().GetComponent<Engine::Ui::Button>(); button && button->interactable())
    {
        button->Click();
        ++_upgrades;
    }
}

// Handles the first dialog found, in the order written, and returns true while one is up, even if
// its button is missing or not ready. OnUpdate then searches again next frame and leaves the game
// behind the dialog alone. A new dialog goes before those it should take precedence over.
bool Autoplay::HandleDialogs()
{
    auto* scene = Engine::Application::Current().scenes().activeScene();
    if (!scene)
        return false;
    // The limit is inclusive: a comic of 3 sheets is still paged while sheet is 3, and is passed
    // over once sheet reaches 4.
    if (auto* comic = scene->FindComponent<Dialogs::ComixViewController>();
        comic && comic->sheet <= static_cast<int>(comic->comicsSheets.size()))
    {
        // Pages it as a reader would, until the tap after the last sheet has run its hide action.
        _sinceTap += Engine::Time::unscaledDeltaTime();
        if (_sinceTap >= ComicPageInterval)
        {
            _sinceTap = 0.0f;
            if (auto* next = comic->_btnNextSlide.Get())
                next->Click();
            else
                comic->ShowNext();
        }
        return true;
    }
    if (MetaAutoplay::HandleDialogs(*scene))
        return true;
    if (auto* prize = scene->FindComponent<Dialogs::GetPrizeDialog>())
    {
        // Three taps open the box; the claim is pressed once its button has grown.
        using Task = Dialogs::GetPrizeDialog::PrizeDialogTask;
        // Each search clicks the box once while the task stays on opening, so the taps come on
        // successive frames with no timer between them.
        if (prize->CurrentTask() == Task::TAP_TO_OPEN_PRIZE)
        {
            if (auto* tap = prize->_tapToGetPrizeButton.Get())
                tap->Click();
        }
        else if (auto* claim = prize->_claimButton.Get(); claim && prize->CurrentTask() == Task::CLAIM_PRIZES)
        {
            if (IsGrown(*claim))
                claim->Click();
        }
        // Also reached while the claim button is still growing; the true result brings the search
        // back next frame to test it again.
        return true;
    }
    if (auto* compensation = scene->FindComponent<Dialogs::GetCompensationDialog>())
    {
        if (auto* take = compensation->_getCompensationButton.Get())
            take->Click();
        return true;
    }
    if (auto* defeat = scene->FindComponent<Dialogs::DefeatDialog>())
    {
        if (auto* restart = defeat->_restartButton.Get())
            restart->Click();
        return true;
    }
    if (auto* message = scene->FindComponent<Dialogs::MessageDialog>())
    {
        // A message already on its way out is not clicked a second time, but it still holds the
        // frame until it is gone.
        if (!message->exiting())
            if (auto* close = message->_closeButton.Get())
                close->Click();
        return true;
    }
    // Unlike the dialogs above, a confirmation whose OK cannot be pressed does not hold the frame;
    // the search goes on to the rules below.
    if (auto* confirm = scene->FindComponent<Dialogs::ConfirmDialog>())
        if (auto* ok = confirm->_okButton.Get(); ok && ok->interactable())
        {
            ok->Click();
            return true;
        }
    if (auto* exit = scene->FindComponent<Dialogs::ExitDialog>())
    {
        exit->OnCloseButtonClick();
        return true;
    }
    // The inventory's dialogs are the tutorial's to lead through; once nothing points into them they close (a
    // skill upgrade that can be paid is bought first).
    if (Core::HasState() && !GameTutorial::TutorHelper::Own().IsHelperActive)
    {
        if (auto* skill = scene->FindComponent<Dialogs::SkillUpgradeDialog>())
        {
            // Here a price equal to the money is enough, so 100 buys at 100, unlike the quick
            // upgrade. The dialog is hidden in either case, so at most one level is bought per
            // opening.
            if (auto* upgrade = skill->_upgradeButton.Get();
                upgrade && Utils::SkillUtils::GetSkillUpgradePrice(skill->skill()) <= Utils::ResourcesUtils::GetMoney())
                upgrade->Click();
            skill->Hide();
            return true;
        }
        // One dialog is closed per call. The true result brings the next search, which then finds
        // the inventory under the list if it is open.
        if (auto* list = scene->FindComponent<Dialogs::EquipmentListView>())
        {
            list->Hide();
            return true;
        }
        if (auto* inventory = scene->FindComponent<Dialogs::PlayerCustomizationDialog>())
        {
            inventory->Hide();
            return true;
        }
    }
    if (auto* levelComplete = scene->FindComponent<Dialogs::NextLvlDialog>())
    {
        // The exit once it has grown; never the x2 video.
        if (auto* exit = levelComplete->_btnGoToMap.Get(); exit && !levelComplete->IsGoingToMap() && IsGrown(*exit))
            exit->Click();
        // Holds the frame while the exit button grows and while the move to the map is under way,
        // so nothing is tapped behind the dialog.
        return true;
    }
    // Nothing is up: the search now rests until a change is flagged or the poll interval has
    // passed.
    return false;
}

// Uses at most one booster and one skill per call, the first ready one of each, so they are spread
// over the intervals and not spent together.
void Autoplay::UseBoostersAndSkills()
{
    SceneController* controller = SceneController::instance.Get();
    auto* scene = Engine::Application::Current().scenes().activeScene();
    if (!controller || !scene || controller->IsAttackStopped())
        return;
    for (BoosterView* view : scene->FindComponents<BoosterView>(false))
    {
        Engine::Ui::Button* button = view->Button();
        // The count is checked as well as the button, so a booster that has run out is skipped and
        // the next one gets its turn.
        if (button && button->IsInteractable() && BoosterEntity::BoosterCounter::GetCount(view->Type()) > 0)
        {
            button->Click();
            break;
        }
    }
    for (UISkillsController* skill : scene->FindComponents<UISkillsController>(false))
        if (skill->IsBtnActive() && skill->Button())
        {
            skill->Button()->Click();
            break;
        }
}

// Picks one point in the world and taps where the camera shows it. Nothing is tapped while the
// city is changing or ready to change.
void Autoplay::TapAttackedHouse()
{
    SceneController* controller = SceneController::instance.Get();
    if (!controller || controller->IsCityChangingAvailable() || controller->IsCityChanging())
        return;
    CityController* city = controller->GetCityController();
    Engine::Camera* camera = Engine::Camera::main();
    if (!city || !camera)
        return;
    // When no house is found under the attacked index, the first living one is taken instead; with
    // none alive there is nothing to tap.
    HouseController* house = city->GetHouse(Utils::CitiesUtils::AttackedHouse());
    if (!house)
    {
        auto alive = city->GetAliveHouses();
        if (alive.empty())
            return;
        house = alive.front();
    }
    // A shaman throwing suns at the night is tapped before the house, a floating dream before the shaman, and a
    // black van driving in before all (once a trip: a tapped van is stopped).
    Engine::Vector3 target = house->transform().position();
    // The three loops run from the lowest priority to the highest, and each overwrites target.
    // With a shaman attacking and a van driving in, target goes from house to shaman to van, so
    // reordering the loops changes who is tapped.
    if (Engine::Scene* scene = controller->gameObject().scene())
    {
        for (auto* shaman : scene->FindComponents<Entities::ShamanController>())
            if (shaman->IsAttacking())
            {
                // Aims 0.6 units above the shaman's own position, not at the position itself.
                target = shaman->transform().position() + Engine::Vector3{0.0f, 0.6f, 0.0f};
                break;
            }
        // A floating dream is tapped until it breaks.
        for (auto* dream : scene->FindComponents<FearedDream>())
            if (auto* picture = dream->TutorHandTarget())
            {
                target = picture->transform().position();
                break;
            }
        for (auto* van : scene->FindComponents<BlackVehicle>())
            if (van->IsDrivingIn() && !van->IsKilled())
            {
                target = van->transform().position();
                break;
            }
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(target);
    // Only x and y are passed on; the tap goes in as scripted input at that point and not as a
    // direct call on the target.
    Engine::Input::script().Tap({screen.x, screen.y});
    ++_taps;
}
} // namespace Core
