#pragma once
// The level card of a world-map city: its level, three star rows with the time each star asks, the record time
// and a play button for a city already completed.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Object.h"
#include "Scripts/Dialogs/CloseableDialog.h"

namespace Engine::Ui
{
class Button;
class Image;
class Text;
} // namespace Engine::Ui

namespace GlobalMap
{
class CityLevelView;
}

namespace Dialogs
{
class MapLevelInfoDialog : public CloseableDialog
{
public:
    static constexpr const char* LevelTerm = "UI_LEVEL";
    /// Held for the template's header; not read by code.
    static constexpr const char* YourRecordTerm = "YOUR_RECORD";
    /// Held for the template; not read by code.
    static constexpr const char* CompletePrevLvlsTerm = "COMPLETE_PREVIOUS_LVLS";

    /// One star row: its picture and the destroy time it asks.
    struct StarInfo
    {
        Engine::Ref<Engine::Ui::Image> _image;
        Engine::Ref<Engine::Ui::Text> _timeText;
    };

    /// Fills the card for the city of levelView; the play button runs playAction with it.
    MapLevelInfoDialog& Inflate(GlobalMap::CityLevelView* levelView,
                                std::function<void(GlobalMap::CityLevelView*)> playAction, int64_t rawRecord);
    /// Replays the city: its running destroy time 0 (saved), every house reset, then the play action.
    void PlayLevel();

    /// The record as the card shows it: " --:--" unless 1 <= seconds <= 3600, else "mm:ss".
    static std::string RecordText(int64_t rawRecord);
    /// Whole seconds as "mm:ss" (minutes not capped).
    static std::string MinutesSeconds(int64_t seconds);

    // ---- Template references ----
    Engine::Ref<Engine::Ui::Text> _levelText;
    std::string _emptyStarSprite;
    std::string _fullStarSprite;
    /// Rows 1, 2, 3.
    std::array<StarInfo, 3> _stars;
    Engine::Ref<Engine::Ui::Text> _recordTextHeader;
    Engine::Ref<Engine::Ui::Text> _recordText;
    Engine::Ref<Engine::Ui::Button> _playButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<GlobalMap::CityLevelView> _levelView;
    std::function<void(GlobalMap::CityLevelView*)> _playAction;
    /// The star pictures shared by the rows, copied when the card is filled.
    std::string _rowEmptySprite;
    std::string _rowFullSprite;
};
} // namespace Dialogs
