/*
 * Maps pages 0 and 1 to their text terms and, when page 1 is reached, switches the linked view to
 * its second state.
 */
#include "Scripts/Dialogs/DialogTutorHuman.h"

#include "Scripts/GameTutorial/TutorHumanPlayableView.h"

namespace Dialogs
{
std::string DialogTutorHuman::Page(int index) const
{
    switch (index)
    {
    case 0:
        return scene1TranslateKey;
    case 1:
        return scene2TranslateKey;
    default:
        return {};
    }
}

void DialogTutorHuman::ShowScene(int page)
{
    if (auto* view = _playableViewController.Get(); view && page == 1)
        view->SetDefaultStateScene2();
}
} // namespace Dialogs
