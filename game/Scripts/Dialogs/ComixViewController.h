#pragma once
// Plays a comic: its sheets appear one after another, on a tap of the next button or by themselves every
// delayWithoutClick seconds of game time, and the tap after the last sheet ends the comic: the hide action runs,
// ON_COMIX_HIDE is broadcast and, when autoclosing, the comic's object is deactivated. The viewer never rewinds:
// a comic is a fresh copy of its template each time it is shown.
#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Dialogs/COMICS_VIEW_TYPE.h"
#include "Scripts/Entities/CREATURES.h"

namespace Engine::Ui
{
class Button;
class Image;
} // namespace Engine::Ui

namespace Dialogs
{
class ComixViewController : public Engine::Behaviour
{
public:
    /// The name of the automatic advance's repeating invocation.
    static constexpr std::string_view AutoSlideInvocation = "ShowNext";
    /// World units a sheet rises by in the moving appearances.
    static constexpr float RiseDistance = 5.0f;

    COMICS_VIEW_TYPE _comixViewType = COMICS_VIEW_TYPE::SIMPLE;
    std::vector<Engine::Ref<Engine::Ui::Image>> comicsSheets;
    Engine::Ref<Engine::Ui::Button> _btnNextSlide;
    /// The creature the comic belongs to (template data only).
    CREATURES _creatureComix = CREATURES::NONE;
    /// Index of the next sheet to show.
    int sheet = 0;
    float _appearingDuration = 0.33f;
    std::function<void()> _onHideAction;
    bool autoSlide = false;
    float delayWithoutClick = 0.5f;
    bool autoclosing = true;

    /// Hides every sheet and shows the first; with autoSlide the next ones follow every delayWithoutClick.
    void Show();
    /// Shows the next sheet, or ends the comic once every sheet was shown. An undefined view type throws
    /// Engine::ArgumentOutOfRangeError.
    void ShowNext();
    /// Every sheet at once; the next tap ends the comic.
    void ShowComicsFullSheet();
    void SetAutoClosing(bool value) { autoclosing = value; }
    void SetupOnHideAction(std::function<void()> action) { _onHideAction = std::move(action); }

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    void Appear(Engine::Ui::Image& image);
};
} // namespace Dialogs
