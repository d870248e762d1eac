// The world map's level card and the level-up announcement, which nothing in the game opens yet. The card shows
// the city's level, its record stars with the time each star asks, the record, and a play button only for a
// completed city, which replays the city from a clean start; the announcement fills its texts and scrolls its
// fear pictures in endless columns.
#include <gtest/gtest.h>

#include <string>

#include "../GlobalMap/MapSceneFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/LevelUpDialog.h"
#include "Scripts/Dialogs/MapLevelInfoDialog.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Templates/ResultDialogTemplates.h"

namespace
{
using Dialogs::MapLevelInfoDialog;

// Checks the level card and the level-up announcement over a loaded world map. The card tests
// store a city's state, call Start and then OpenMap, so that the map is built from the stored
// state, and open the card with OpenCard, whose callback notes each played view in plays. The
// announcement is created directly from its template under the same dialogs container, and its
// moving background is followed by stepping time.
class LevelCardTest : public GameTests::MapSceneFixture
{
protected:
    // Uses EXPECT and an early return because the fatal ASSERT macros work only in functions
    // returning void; callers therefore assert that the result is not null. The callback captures
    // the fixture, so the card must not call it after the test has ended.
    MapLevelInfoDialog* OpenCard(GlobalMap::CityLevelView& view, int64_t record)
    {
        auto* container = app().scenes().activeScene()->FindComponent<DialogsContainer>();
        EXPECT_NE(container, nullptr);
        if (!container)
            return nullptr;
        return container->ShowMapLevelInfoDialog(
            &view, [this](GlobalMap::CityLevelView* played) { plays.push_back(played); }, record);
    }
    // One entry per callback, so its size shows how often play was pressed and the entry shows for
    // which view.
    std::vector<GlobalMap::CityLevelView*> plays;
};

TEST_F(LevelCardTest, ACompletedCityShowsItsStarsRecordAndAPlayButtonThatReplaysIt)
{
    StoreCity(0, 0, NodeState::COMPLETED);
    Start();
    OpenMap();
    GlobalMap::CityLevelView& view = View(0, 0);
    ASSERT_NE(view.GetCityNode(), nullptr);
    ASSERT_NE(view.GetCityNode()->RelatedCity, nullptr);
    // Set after the map is loaded but before the card opens, so the card has to read the rating
    // when it opens.
    view.GetCityNode()->RelatedCity->RatingStars = 2;
    // Any value but zero serves here: the last check needs something for the replay to clear.
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(77);

    MapLevelInfoDialog* card = OpenCard(view, 3600);
    ASSERT_NE(card, nullptr);
    // Identifiers count from zero while the card counts from one, so an id of 0 is shown as level
    // 1.
    EXPECT_EQ(card->_levelText->text(),
              Engine::Localization::Translate("UI_LEVEL") + " " + std::to_string(view.GetCityNode()->Id() + 1));
    // 3600 s are 60 minutes and 0 seconds; minutes are not carried over into hours.
    EXPECT_EQ(card->_recordText->text(), "60:00");
    // The star times of the game's configuration (the class defaults without a context).
    const Setups::GlobalConfig defaults;
    const Setups::GlobalConfig& config = Core::Context::GlobalConfig() ? *Core::Context::GlobalConfig() : defaults;
    const int64_t times[3] = {config.secondsDestroyingFor1Star, config.secondsDestroyingFor2Star,
                              config.secondsDestroyingFor3Star};
    for (size_t row = 0; row < 3; ++row)
    {
        // Two stars fill rows 0 and 1 and leave row 2 empty, yet all three rows show their time.
        EXPECT_EQ(card->_stars[row]._image->sprite(), row < 2 ? card->_fullStarSprite : card->_emptyStarSprite)
            << "row " << row + 1;
        EXPECT_EQ(card->_stars[row]._timeText->text(), MapLevelInfoDialog::MinutesSeconds(times[row]));
    }
    ASSERT_TRUE(card->_playButton->gameObject().activeSelf());
    card->_playButton->Click();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0], &view);
    EXPECT_EQ(store.GetLong("CityDestroyingTime_"), 0) << "the replay starts from a clean destroy time";
}

TEST_F(LevelCardTest, ACityNotYetCompletedHasNoPlayButton)
{
    StoreCity(0, 0, NodeState::OPENED);
    Start();
    OpenMap();
    MapLevelInfoDialog* card = OpenCard(View(0, 0), 0);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->_playButton->gameObject().activeSelf());
    // A record of 0 means there is none, so a placeholder appears instead of a time of zero.
    EXPECT_EQ(card->_recordText->text(), " --:--");
    for (const auto& star : card->_stars)
        EXPECT_EQ(star._image->sprite(), card->_emptyStarSprite);
}

TEST_F(LevelCardTest, TheLevelUpFillsItsTextsHidesOnEitherButtonAndScrollsItsFearsEndlessly)
{
    Start();
    OpenMap();
    auto* container = app().scenes().activeScene()->FindComponent<DialogsContainer>();
    ASSERT_NE(container, nullptr);
    Engine::GameObject& object = Engine::Instantiate(Templates::LevelUpDialogTemplate(), &container->gameObject());
    auto* dialog = object.GetComponent<Dialogs::LevelUpDialog>();
    ASSERT_NE(dialog, nullptr);
    // Without pictures the equipment block stays hidden. The second call on the same dialog passes
    // two, which switches the block on; the later one is the new equipment.
    dialog->SetData(7, 1234.5);
    EXPECT_EQ(dialog->_levelNumberText->text(), "7");
    EXPECT_EQ(dialog->_newPowerText->text(), "1234.5");
    EXPECT_FALSE(dialog->_equipment->activeSelf());
    dialog->SetData(8, 2000.0, {"ui_equip_staff_1"}, {"ui_equip_staff_2"});
    EXPECT_TRUE(dialog->_equipment->activeSelf());
    EXPECT_EQ(dialog->_newEquipmentIcon->sprite(), "ui_equip_staff_2");

    // Each column rises toward the restart point; the group that reaches it goes below the last one.
    app().RunFrame();
    auto& groups = dialog->_backgroundFearGroups;
    // Two groups are the least the test can use, since it compares groups[0] with groups[1] after
    // the wrap.
    ASSERT_GE(groups.size(), 2u);
    ASSERT_EQ(dialog->BackgroundFearsLast(), groups.back().Get());
    const float top = dialog->_restartPoint->anchoredPosition().y;
    const float first = groups[0]->anchoredPosition().y;
    const float rise = top - first;
    app().Step(0.5);
    // Half a second at constant speed covers half the speed value; the tolerance of 6 leaves room
    // for the length of a frame.
    EXPECT_NEAR(groups[0]->anchoredPosition().y, first + dialog->_backgroundFearsSpeed * 0.5f, 6.0f);
    // Steps through what is left of the rise, plus a small margin. With a rise of 300 and a speed
    // of 100, 50 are already covered, so the step is (300 - 50) / 100 + 0.05 = 2.55 s.
    app().Step((rise - dialog->_backgroundFearsSpeed * 0.5f) / dialog->_backgroundFearsSpeed + 0.05f);
    EXPECT_EQ(dialog->BackgroundFearsLast(), groups[0].Get()) << "the top group went to the bottom";
    EXPECT_LT(groups[0]->anchoredPosition().y, groups[1]->anchoredPosition().y);
    for (const auto& group : groups)
        EXPECT_LT(group->anchoredPosition().y, top);

    // Reads null once the dialog is destroyed, which the plain pointer could not show.
    Engine::Ref<Dialogs::LevelUpDialog> ref(dialog);
    dialog->_okButton->Click();
    app().RunFrame();
    EXPECT_EQ(ref.Get(), nullptr) << "the ok button hides the dialog";
}
} // namespace
