/*
 * Fills a level card on each Inflate call and starts the replay when its button is pressed.
 * Inflate keeps the view and the action, and PlayLevel uses both later, so the card has to be
 * inflated before a press can reach an action. The button listener lives between OnEnable and
 * OnDisable.
 */
#include "Scripts/Dialogs/MapLevelInfoDialog.h"

#include <cstdio>

#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/Context.h"
#include "Scripts/GlobalMap/CityLevelView.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/GlobalMap/Nodes/CityNode.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace Dialogs
{
void MapLevelInfoDialog::OnEnable()
{
    CloseableDialog::OnEnable();
    if (Engine::Ui::Button* button = _playButton.Get())
        button->onClick.AddListener({this, &MapLevelInfoDialog::PlayLevel});
}

void MapLevelInfoDialog::OnDisable()
{
    if (Engine::Ui::Button* button = _playButton.Get())
        button->onClick.RemoveListener({this, &MapLevelInfoDialog::PlayLevel});
    CloseableDialog::OnDisable();
}

std::string MapLevelInfoDialog::MinutesSeconds(int64_t seconds)
{
    char text[32];
    // 75 seconds give "01:15" and 3725 give "62:05", because no hours are split off.
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::string MapLevelInfoDialog::RecordText(int64_t rawRecord)
{
    // The upper bound is inclusive: 3600 still reads "60:00", while 0 and 3601 show the dashes.
    if (rawRecord < 1 || rawRecord > 3600)
        return " --:--";
    return MinutesSeconds(rawRecord);
}

MapLevelInfoDialog& MapLevelInfoDialog::Inflate(GlobalMap::CityLevelView* levelView,
                                                std::function<void(GlobalMap::CityLevelView*)> playAction,
                                                int64_t rawRecord)
{
    // 1
    _levelView = Engine::Ref<GlobalMap::CityLevelView>(levelView);
    _playAction = std::move(playAction);
    _rowEmptySprite = _emptyStarSprite;
    _rowFullSprite = _fullStarSprite;

    // A null view or a view without a node still gives a filled card: level 1, no full stars and
    // no play button.
    GlobalMap::CityNode* node = levelView ? levelView->GetCityNode() : nullptr;
    // 2
    if (Engine::Ui::Text* text = _levelText.Get())
        text->SetText(Engine::Localization::Translate(LevelTerm) + " " + std::to_string(node ? node->Id() + 1 : 1));
    // 3
    if (Engine::Ui::Button* button = _playButton.Get())
        button->gameObject().SetActive(node && node->GetSavedState() == GlobalMap::NodeState::COMPLETED);
    // 4
    if (Engine::Ui::Text* text = _recordText.Get())
        text->SetText(RecordText(rawRecord));
    // 5
    const Setups::GlobalConfig fallback;
    const Setups::GlobalConfig* config = Core::Context::GlobalConfig();
    // Without a global config in the context, the times come from the default values of
    // Setups::GlobalConfig.
    if (!config)
        config = &fallback;
    const int64_t times[3] = {config->secondsDestroyingFor1Star, config->secondsDestroyingFor2Star,
                              config->secondsDestroyingFor3Star};
    const int32_t rating = node && node->RelatedCity ? node->RelatedCity->RatingStars : 0;
    for (size_t row = 0; row < _stars.size(); ++row)
    {
        // Rows count from 0 and stars from 1: a rating of 2 fills rows 0 and 1, and row 2 stays
        // empty because 2 is below 3.
        const bool full = rating >= static_cast<int32_t>(row) + 1;
        if (Engine::Ui::Image* image = _stars[row]._image.Get())
            image->SetSprite(full ? _rowFullSprite : _rowEmptySprite);
        if (Engine::Ui::Text* text = _stars[row]._timeText.Get())
            text->SetText(MinutesSeconds(times[row]));
    }
    return *this;
}

void MapLevelInfoDialog::PlayLevel()
{
    // The running time and the building states are reset before the action, so whatever it starts
    // already finds them reset. The view is read through its Ref, so the action has to expect null
    // if the view is gone.
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(0);
    Utils::CitiesUtils::ClearBuildingsStates();
    if (_playAction)
        _playAction(_levelView.Get());
}
} // namespace Dialogs
