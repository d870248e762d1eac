#pragma once
// The season task board: the running season (number, theme, time left, main prize), its tasks with their
// progress and claims, and the season's main prize once every level is claimed.
#include <cstdint>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"
#include "Scripts/Dialogs/PrizeType.h"

class UIBtnScale;
class TaskSeasonSlider;
class SeasonsPanelScrollView;
namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class Text;
} // namespace Ui
} // namespace Engine

namespace Dialogs
{
class SeasonTasksDialog : public Dialog
{
public:
    Engine::Ref<Engine::Ui::Text> _txtSeasonCounter;
    Engine::Ref<Engine::Ui::Text> _txtTimeToEndSeason;
    Engine::Ref<Engine::Ui::Text> _txtNameSeason;
    Engine::Ref<SeasonsPanelScrollView> _seasonsPanelScrollView;
    Engine::Ref<TaskSeasonSlider> _sliderSeasonProgress;
    Engine::Ref<Engine::Ui::Image> _imgReward;
    Engine::Ref<Engine::Ui::Button> _onClose;
    Engine::Ref<Engine::GameObject> _mainPrize;
    /// The prize pictures: the items the seasons give.
    const char* _rewardMental = "ui_equip_catcher_4";
    const char* _rewardForest = "ui_equip_necklace_4";
    const char* _rewardVampire = "ui_equip_staff_8";
    int64_t seasonNumber = 0;

    void InitSeasonState();
    void RefreshView();
    void RefreshTimerToEndSeason();
    void SetSeasonName();
    void RefreshPrizeButton();
    void GetMainPrizeOfSeason();
    /// Opens the season's prize (or its compensation when owned) and marks the season's prize taken; a prize
    /// without a row in the prize table is logged and gives nothing.
    static void GetPrizeOrCompensation(PrizeType prizeType);
    void CloseDialog();
    void ClearTasks();
    void CompleteAllTasks();
    UIBtnScale* prizeButtonScaler() const { return _prizeButtonScaler.Get(); }

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    Engine::Ref<UIBtnScale> _prizeButtonScaler;
};
} // namespace Dialogs
