/*
 * Supplies the text terms of pages 0 and 1 and drives the linked view: its first scene when the
 * dialog begins, its second on page 1; without a view only the text changes.
 */
#include "Scripts/Dialogs/DialogTutorShaman.h"

#include "Scripts/GameTutorial/TutorShamanPlayableView.h"

namespace Dialogs
{
std::string DialogTutorShaman::Page(int index) const
{
    switch (index)
    {
    case 0:
        return SceneTranslateKey1;
    case 1:
        return SceneTranslateKey2;
    default:
        return {};
    }
}

void DialogTutorShaman::ShowFirstScene()
{
    if (auto* view = _playableViewController.Get())
        view->ShowFirstTutorScene();
}

void DialogTutorShaman::ShowScene(int page)
{
    if (auto* view = _playableViewController.Get(); view && page == 1)
        view->ShowSecondTutorScene();
}
} // namespace Dialogs
