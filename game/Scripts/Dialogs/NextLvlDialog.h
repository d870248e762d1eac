#pragma once
// The level-complete dialog: the destroy time, the header, the stars and the reward; its go-to-map button
// banks the level and leaves for the world map.
#include <cstdint>
#include <string>

#include "Engine/Routine.h"
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Dialogs
{
class NextLvlDialog : public CloseableDialog
{
public:
    /// "H:mm:ss" above an hour, else "mm:ss".
    static std::string FormatDestroyTime(int64_t seconds);

    /// Pays the level money, saves the city's result, resets the houses and the night clock, blocks input, and
    /// 2.5 s later (real time) goes on through the scene controller to the world map.
    void OnGoToMapButtonClick();

    int32_t stars() const { return _stars; }
    double levelMoney() const { return _levelMoney; }
    bool goingToMap() const { return _goingToMap; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine LeaveForTheMap(bool isFirstTime);

    int64_t _destroyTime = 0;
    int32_t _stars = 0;
    double _levelMoney = 0.0;
    bool _goingToMap = false;
};
} // namespace Dialogs
