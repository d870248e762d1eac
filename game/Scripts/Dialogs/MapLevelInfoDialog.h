#pragma once
// The level card of a world-map city: level, record time and a play button.
#include <cstdint>
#include <functional>
#include <string>

#include "Scripts/Dialogs/CloseableDialog.h"

class CityLevelView;

namespace Dialogs
{
class MapLevelInfoDialog : public CloseableDialog
{
public:
    /// Binds the card to the city view; the play button calls playAction with it.
    MapLevelInfoDialog& Inflate(CityLevelView* levelView, std::function<void(CityLevelView*)> playAction,
                                int64_t rawRecord);
    void OnPlayButtonClick();

    /// The record as the card shows it: " --:--" unless 0 < seconds <= 3600, else "mm:ss".
    static std::string RecordText(int64_t rawRecord);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CityLevelView* _levelView = nullptr;
    std::function<void(CityLevelView*)> _playAction;
};
} // namespace Dialogs
