/*
 * Maps pages 0 to 2 to their text terms and starts the matching scene of the linked view: the
 * first when the dialog begins, the second and third as pages 1 and 2 are reached.
 */
#include "Scripts/Dialogs/DialogTutorTower.h"

#include "Scripts/GameTutorial/TutorTowerPlayableView.h"

namespace Dialogs
{
std::string DialogTutorTower::Page(int index) const
{
    switch (index)
    {
    case 0:
        return scene1TranslateKey;
    case 1:
        return scene2TranslateKey;
    case 2:
        return scene3TranslateKey;
    default:
        return {};
    }
}

void DialogTutorTower::ShowFirstScene()
{
    if (auto* view = _playableViewController.Get())
        view->ShowFirstTutorScene();
}

void DialogTutorTower::ShowScene(int page)
{
    auto* view = _playableViewController.Get();
    if (!view)
        return;
    if (page == 1)
        view->ShowSecondTutorScene();
    else if (page == 2)
        view->ShowThirdTutorScene();
}
} // namespace Dialogs
