#pragma once
// The sunrise story: one page about the sunrise that ends a night's attack; its first press closes it. Its view
// starts itself.
#include <string>

#include "Engine/Object.h"
#include "Scripts/Dialogs/DialogTutorStory.h"

namespace GameTutorial
{
class TutorSunrisePlayableView;
}

namespace Dialogs
{
class DialogTutorSunrise : public DialogTutorStory
{
public:
    static constexpr const char* SceneTranslateKey = "TUTOR_SUNRISE_DIALOG_1";
    static constexpr int PageCount = 1;
    Engine::Ref<GameTutorial::TutorSunrisePlayableView> _playableViewController;

    std::string Page(int index) const override;
    int Pages() const override { return PageCount; }
};
} // namespace Dialogs
