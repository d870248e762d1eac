/*
 * Shows the sheets of a comic one at a time, on a click or on a repeating timer, and then reports
 * that the comic is over. Show hides the sheets and starts the sequence; the timer and the button
 * both lead to ShowNext, which advances the shared index and hands the sheet to Appear.
 * ShowComicsFullSheet jumps to the end by moving that index past the last sheet.
 */
#include "Scripts/Dialogs/ComixViewController.h"

#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Dialogs/UiSound.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
constexpr Engine::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace

void ComixViewController::OnBegin()
{
    if (auto* button = _btnNextSlide.Get())
        button->onClick.AddListener({this, &ComixViewController::ShowNext});
}

void ComixViewController::Show()
{
    for (const auto& image : comicsSheets)
        if (auto* sheetImage = image.Get())
            sheetImage->gameObject().SetActive(false);
    ShowNext();
    // The first sheet has just been shown, so the timer waits one full delay before the second.
    if (autoSlide)
        ScheduleRepeating(std::string(AutoSlideInvocation), delayWithoutClick, delayWithoutClick,
                          [this] { ShowNext(); });
}

void ComixViewController::ShowNext()
{
    const int count = static_cast<int>(comicsSheets.size());
    // With three sheets, the calls at index 0, 1 and 2 each show one, and the call at index 3 runs
    // the closing branch. An empty entry still uses up a step and plays the sound.
    if (sheet < count)
    {
        PlayUiSound(transform(), SoundType::COMIX_WHOOSH);
        if (auto* image = comicsSheets[static_cast<size_t>(sheet)].Get())
            Appear(*image);
    }
    else
    {
        if (_onHideAction)
            _onHideAction();
        Messenger::Broadcast(MessengerKeys::ON_COMIX_HIDE);
        if (autoclosing)
            gameObject().SetActive(false);
    }
    // Stops the timer as the last sheet appears, at index 2 of three, so that closing is left to a
    // click.
    if (sheet + 1 == count)
        Cancel(std::string(AutoSlideInvocation));
    ++sheet;
}

void ComixViewController::Appear(Engine::Ui::Image& image)
{
    Engine::Transform& t = image.transform();
    switch (_comixViewType)
    {
    case COMICS_VIEW_TYPE::SIMPLE:
        // Made transparent before activation, so the sheet is not seen at full colour before the
        // fade starts.
        image.SetColor(Clear);
        image.gameObject().SetActive(true);
        Engine::Tweens::ColorTo(image, Engine::Color::white(), _appearingDuration);
        break;
    case COMICS_VIEW_TYPE::MOVABLE:
    case COMICS_VIEW_TYPE::MOVABLE_UNFADE:
    {
        if (_comixViewType == COMICS_VIEW_TYPE::MOVABLE_UNFADE)
            image.SetColor(Clear);
        // The resting height is read before the sheet is lowered, because it is the target of the
        // rise.
        const float restY = t.position().y;
        Engine::Vector3 lowered = t.position();
        lowered.y -= RiseDistance;
        t.SetPosition(lowered);
        image.gameObject().SetActive(true);
        Engine::Tweens::MoveY(t, restY, _appearingDuration);
        if (_comixViewType == COMICS_VIEW_TYPE::MOVABLE_UNFADE)
            Engine::Tweens::ColorTo(image, Engine::Color::white(), _appearingDuration);
        break;
    }
    default:
        throw Engine::ArgumentOutOfRangeError(
            "_comixViewType: " + std::to_string(static_cast<int32_t>(_comixViewType)) +
            ". Valid range: SIMPLE, MOVABLE, MOVABLE_UNFADE");
    }
}

void ComixViewController::ShowComicsFullSheet()
{
    for (const auto& image : comicsSheets)
        if (auto* sheetImage = image.Get())
        {
            // Running tweens must end first, or they would go on overwriting the white set below.
            Engine::Tweens::Kill(*sheetImage);
            Engine::Tweens::Kill(sheetImage->transform());
            sheetImage->gameObject().SetActive(true);
            sheetImage->SetColor(Engine::Color::white());
        }
    _appearingDuration = 0.01f;
    Cancel(std::string(AutoSlideInvocation));
    // Equal to the sheet count, so the next ShowNext goes straight to the closing branch.
    sheet = static_cast<int>(comicsSheets.size());
}

void ComixViewController::OnDestroy()
{
    for (const auto& image : comicsSheets)
        if (auto* sheetImage = image.Get())
        {
            // Ends both tweens, colour and movement, so that neither goes on driving a sheet after
            // the controller is gone.
            Engine::Tweens::Kill(*sheetImage);
            Engine::Tweens::Kill(sheetImage->transform());
            sheetImage->gameObject().SetActive(true);
            sheetImage->SetColor(Engine::Color::white());
        }
}
} // namespace Dialogs
