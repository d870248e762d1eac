#pragma once
// The towers story: three pages about the towers whose beam shields a house, each with its own mini-scene.
#include <string>

#include "Engine/Object.h"
#include "Scripts/Dialogs/DialogTutorStory.h"

namespace GameTutorial
{
class TutorTowerPlayableView;
}

namespace Dialogs
{
class DialogTutorTower : public DialogTutorStory
{
public:
    std::string scene1TranslateKey = "TUTOR_TOWER_DIALOG_1";
    std::string scene2TranslateKey = "TUTOR_TOWER_DIALOG_2";
    std::string scene3TranslateKey = "TUTOR_TOWER_DIALOG_3";
    static constexpr int PageCount = 3;
    Engine::Ref<GameTutorial::TutorTowerPlayableView> _playableViewController;

    std::string Page(int index) const override;
    int Pages() const override { return PageCount; }

protected:
    void ShowFirstScene() override;
    void ShowScene(int page) override;
};
} // namespace Dialogs
