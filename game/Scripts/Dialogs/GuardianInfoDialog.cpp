/*
 * Fills and moves the card of one creature. SetGuardian stores the creature and writes its texts,
 * and ShowComics later reads the stored value to pick the comic, so the creature has to be set
 * before the comic button is used. Enabling the dialog hooks the buttons and starts the slide in;
 * a press on the close button or the hide area starts the slide out, whose completion calls Hide.
 * Template references are tested before use, so a template lacking one of them skips that part's
 * work.
 */
#include "Scripts/Dialogs/GuardianInfoDialog.h"

#include <cstdio>

#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutRebuilder.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Templates/ComixTemplates.h"

namespace Dialogs
{
std::string GuardianInfoDialog::GetName(CREATURES guardian)
{
    return Engine::Localization::Translate("CREATURES_" + Engine::EnumName(guardian));
}

std::string GuardianInfoDialog::IncomeText(CREATURES guardian)
{
    char buffer[64];
    // The %.15g format drops trailing zeros, so 12.5 gives "+12.5" and 600 gives "+600"; from 1e15
    // upward it changes to exponent form.
    std::snprintf(buffer, sizeof buffer, "%.15g", GameBalance::GetCreatureProfitPerHour(guardian, 600.0f));
    return std::string("+") + buffer;
}

void GuardianInfoDialog::OnEnable()
{
    if (auto* button = _closeButton.Get())
        button->onClick.AddListener({this, &GuardianInfoDialog::ExitFromScreen});
    if (auto* area = _hideArea.Get())
        area->onClick.AddListener({this, &GuardianInfoDialog::ExitFromScreen});
    if (auto* comics = _showComicsButton.Get())
        comics->onClick.AddListener({this, &GuardianInfoDialog::ShowComics});
    EnterToScreen();
}

void GuardianInfoDialog::OnDisable()
{
    // Stops a slide still in progress, so the panel is not moved on while the dialog is disabled.
    if (auto* panel = _child.Get())
        Engine::Tweens::Kill(*panel);
    if (auto* button = _closeButton.Get())
        button->onClick.RemoveListener({this, &GuardianInfoDialog::ExitFromScreen});
    if (auto* area = _hideArea.Get())
        area->onClick.RemoveListener({this, &GuardianInfoDialog::ExitFromScreen});
    if (auto* comics = _showComicsButton.Get())
        comics->onClick.RemoveListener({this, &GuardianInfoDialog::ShowComics});
}

void GuardianInfoDialog::EnterToScreen()
{
    if (auto* shadow = _shadowImage.Get())
        Engine::Tweens::Fade(*shadow, 0.65f, MovingDuration);
    auto* panel = _child.Get();
    if (!panel)
        return;
    // The start is set at once, both x and y; the tween below then changes x alone, so the height
    // comes from the right anchor.
    if (auto* right = _rightPosition.Get())
        panel->SetAnchoredPosition(right->anchoredPosition());
    if (auto* centre = _centerPosition.Get())
        Engine::Tweens::AnchorPosX(*panel, centre->anchoredPosition().x, MovingDuration);
}

void GuardianInfoDialog::ExitFromScreen()
{
    if (_exiting)
        return;
    // Set before the tweens start and not cleared here, so a second press during the slide neither
    // repeats the sound nor queues another Hide.
    _exiting = true;
    PlayUiSound(transform(), SoundType::OPEN_DIALOG);
    if (auto* shadow = _shadowImage.Get())
        Engine::Tweens::Fade(*shadow, 0.0f, MovingDuration);
    auto* panel = _child.Get();
    auto* left = _leftPosition.Get();
    // With no panel or no left anchor there is no slide whose completion could close the dialog,
    // so it is hidden directly.
    if (!panel || !left)
    {
        Hide();
        return;
    }
    // The dialog may be destroyed before the slide ends; the Ref lets the callback notice that,
    // where a captured this would dangle.
    Engine::Ref<GuardianInfoDialog> self(this);
    Engine::Tweens::AnchorPosX(*panel, left->anchoredPosition().x, MovingDuration).OnComplete([self] {
        if (auto* dialog = self.Get())
            dialog->Hide();
    });
}

void GuardianInfoDialog::SetGuardian(CREATURES guardian)
{
    // 1
    _guardian = guardian;
    if (auto* name = _guardianNameText.Get())
        name->SetText(GetName(guardian));
    // 2
    if (auto* profit = _profitText.Get())
        profit->SetText(IncomeText(guardian));
    // 3
    const bool caught = Utils::CreaturesUtils::GetCreatureState(guardian);
    // An uncaught creature hides both the comic button and the rate, and the main text then moves
    // to the anchored origin. The layout rebuild comes last so that it measures the final
    // visibility.
    if (auto* comics = _showComicsButton.Get())
        comics->gameObject().SetActive(caught);
    if (auto* rate = _scareRate.Get())
        rate->SetActive(caught);
    if (!caught)
        if (auto* main = _mainTextPoint.Get())
            main->SetAnchoredPosition({0.0f, 0.0f});
    // 4
    if (auto* layout = _scareRatelayout.Get())
        Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void GuardianInfoDialog::ShowComics()
{
    // 1: without a comics canvas the comic goes under the dialogs canvas, over this dialog.
    Engine::GameObject* parent = nullptr;
    if (auto* scene = gameObject().scene())
        parent = scene->FindWithTag(std::string(Setups::ComicsSetup::CanvasComicsTag));
    if (!parent)
        if (auto* dialogs = CanvasDialogsController::Instance())
            parent = &dialogs->gameObject();
    // 2
    AnalyticsHelper::SendEvent(AnalyticEvents::screen_hall_comics_shown,
                               {{"comics_id", std::string(Engine::EnumName(_guardian))}});
    // 3
    // The comics asset names the comic; without the asset, the creature's own comic.
    const Setups::ComicsSetup* comics = Core::Context::ComicsSetup();
    const Engine::Template comic =
        comics ? Templates::FindComixTemplate(comics->GetComix(_guardian).name) : Templates::ComixTemplate(_guardian);
    if (!comic)
        return;
    Engine::GameObject& object = Engine::Instantiate(comic, parent, false);
    auto* viewer = object.GetComponent<ComixViewController>();
    if (!viewer)
        return;
    viewer->ShowComicsFullSheet();
    viewer->SetAutoClosing(true);
    // The viewer keeps this action, so it holds a Ref to the comic and not a raw pointer: a call
    // after the object is gone does nothing.
    Engine::Ref<Engine::GameObject> comicObject(&object);
    viewer->SetupOnHideAction([comicObject] {
        if (auto* o = comicObject.Get())
            Engine::Destroy(o);
    });
}
} // namespace Dialogs
