#pragma once
// The shamans story: two pages about the shamans who shoot at the sun. Unlike the other stories it announces its
// close before the game runs again.
#include <string>

#include "Engine/Object.h"
#include "Scripts/Dialogs/DialogTutorStory.h"

namespace GameTutorial
{
class TutorShamanPlayableView;
}

namespace Dialogs
{
class DialogTutorShaman : public DialogTutorStory
{
public:
    static constexpr const char* SceneTranslateKey1 = "TUTOR_SHAMAN_DIALOG_1";
    static constexpr const char* SceneTranslateKey2 = "TUTOR_SHAMAN_DIALOG_2";
    static constexpr int PageCount = 2;
    Engine::Ref<GameTutorial::TutorShamanPlayableView> _playableViewController;

    std::string Page(int index) const override;
    int Pages() const override { return PageCount; }

protected:
    void ShowFirstScene() override;
    void ShowScene(int page) override;
    bool AnnouncesBeforeClosing() const override { return true; }
};
} // namespace Dialogs
