#pragma once
// The humans story: two pages about the humans who walk into a house and heal it. Its view starts itself; the
// first press moves it to its second page.
#include <string>

#include "Engine/Object.h"
#include "Scripts/Dialogs/DialogTutorStory.h"

namespace GameTutorial
{
class TutorHumanPlayableView;
}

namespace Dialogs
{
class DialogTutorHuman : public DialogTutorStory
{
public:
    std::string scene1TranslateKey = "TUTOR_HUMAN_DIALOG_1";
    std::string scene2TranslateKey = "TUTOR_HUMAN_DIALOG_2";
    std::string scene3TranslateKey = "";
    static constexpr int PageCount = 2;
    Engine::Ref<GameTutorial::TutorHumanPlayableView> _playableViewController;

    std::string Page(int index) const override;
    int Pages() const override { return PageCount; }

protected:
    void ShowScene(int page) override;
};
} // namespace Dialogs
