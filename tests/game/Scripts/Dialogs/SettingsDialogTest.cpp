// The settings dialog: what shows where, the switches, the language arrows, and closing.
#include "Scripts/Dialogs/SettingsDialog.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "ApplicationLibrary/UI_Button/UITrigger.h"
#include "DialogTestFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "MemoryDataService.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "TestGameState.h"

namespace
{
using Dialogs::SettingsDialog;
using Utils::SettingsUtils;

class SettingsDialogTest : public GameTests::DialogTestFixture
{
protected:
    void SetUp() override { DialogTestFixture::SetUp(); }
    void TearDown() override { DialogTestFixture::TearDown(); }
    // The message counts start before the dialog is shown, so the opening message is among those
    // that Heard can report. One frame runs before the dialog is returned, and tests check its
    // state after that frame.
    SettingsDialog& Open(const std::string& scene = "GlobalMap")
    {
        LoadDialogScene(scene);
        Record({MessengerKeys::ON_SETTINGS_DIALOG_OPENED, MessengerKeys::ON_SETTINGS_DIALOG_CLOSED,
                MessengerKeys::ON_DIALOG_CLOSED});
        container().ShowSettingsDialog();
        auto* dialog = container().gameObject().GetComponentInChildren<SettingsDialog>();
        EXPECT_NE(dialog, nullptr);
        app().RunFrame();
        return *dialog;
    }
    // Sends a bare pointer-down straight to the trigger. The switches act on the press itself,
    // with no release or click needed, whereas the language arrows are driven through Click.
    static void Press(const Engine::Ref<UITrigger>& trigger)
    {
        Engine::PointerEventData press;
        trigger->OnPointerDown(press);
    }

    // The store must be declared before the state, because members are built in declaration order
    // and the state is constructed from the store. Tests read the store directly to see what the
    // dialog has saved.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};

TEST_F(SettingsDialogTest, MapAndRestartShowOnlyInTheAttackScene)
{
    for (const std::string scene : {"GlobalMap", "Home", "Hall"})
    {
        SettingsDialog& dialog = Open(scene);
        // Of the three scenes only "Home" counts as the attack scene. The mail button is checked
        // in each of them, so hiding it along with the other two would fail here.
        const bool attack = scene == "Home";
        EXPECT_EQ(dialog._btnBackToMap->gameObject().activeSelf(), attack) << scene;
        EXPECT_EQ(dialog._btnRestart->gameObject().activeSelf(), attack) << scene;
        EXPECT_TRUE(dialog._mailButton->gameObject().activeSelf()) << scene;
    }
}

TEST_F(SettingsDialogTest, ALevelCompleteOpeningOverItClosesItWithItsSoundAndMessage)
{
    Open();
    EXPECT_EQ(Heard(MessengerKeys::ON_SETTINGS_DIALOG_OPENED), 1);
    // The broadcast alone plays the part of another popup opening, so the dialog has to react to
    // the message and not to a second dialog in the container.
    Messenger::Broadcast(MessengerKeys::ON_POPUP_OPEN);
    app().RunFrame();
    EXPECT_EQ(Heard(MessengerKeys::ON_SETTINGS_DIALOG_CLOSED), 1);
    EXPECT_EQ(Heard(MessengerKeys::ON_DIALOG_CLOSED), 1);
    EXPECT_EQ(TimesPlayed("tap_simple"), 1u);
    EXPECT_FALSE(container().HasActiveDialogs());
    // The count has to stay at 1. A listener left behind after closing would raise it to 2.
    Messenger::Broadcast(MessengerKeys::ON_POPUP_OPEN);
    EXPECT_EQ(Heard(MessengerKeys::ON_SETTINGS_DIALOG_CLOSED), 1) << "a closed dialog no longer listens";
}

TEST_F(SettingsDialogTest, TheSoundSwitchSavesAtOnceAndSlidesOverAPausedScene)
{
    SettingsDialog& dialog = Open();
    // On is slider 1 with a transparent background, and off is slider 0 with an opaque one. The
    // test follows both values from one end to the other.
    EXPECT_EQ(dialog._soundSlider->value(), 1.0f);
    EXPECT_EQ(dialog._soundToggleBackground->color().a, 0.0f);
    // With the time scale at zero, a slide driven by scaled time would never leave 1, so reaching
    // 0 below shows that it runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    Press(dialog._soundSwitchButton);
    // Off is stored as -1. It is read before any frame runs, which proves that saving does not
    // wait for the slide to finish.
    EXPECT_EQ(store.GetLong("sound_is_on"), -1);
    EXPECT_FALSE(dialog._soundToggle->isOn());
    app().Step(SettingsDialog::SwitchingDuration + 0.05);
    EXPECT_EQ(dialog._soundSlider->value(), 0.0f);
    EXPECT_NEAR(dialog._soundToggleBackground->color().a, 1.0f, 1e-4);
    EXPECT_EQ(TimesPlayed("tap_simple"), 1u);

    Press(dialog._gdprSwitchButton);
    EXPECT_EQ(store.GetLong("GDPR_is_on"), -1);

    state.Restart();
    // Initializing again makes the checks below test what was stored, not the values the presses
    // left in memory.
    SettingsUtils::Initialize();
    EXPECT_FALSE(SettingsUtils::SoundIsOn()) << "read back after the utilities reload";
    EXPECT_FALSE(SettingsUtils::GDPRIsOn());
    dialog.Hide();
    app().RunFrame();
    SettingsDialog& reopened = Open();
    // The reopened dialog must already stand at off after the single frame that Open runs, so the
    // saved state is applied directly and not by a fresh slide.
    EXPECT_EQ(reopened._soundSlider->value(), 0.0f);
    EXPECT_EQ(reopened._soundToggleBackground->color().a, 1.0f);
}

struct ArrowCase
{
    const char* name;
    bool fromLast;
    bool rightArrow;
};

// Takes the dialog helpers from the fixture and GetParam from the parameter interface. The fixture
// already brings the test base class, so only the interface is added.
class SettingsLanguageTest : public SettingsDialogTest, public ::testing::WithParamInterface<ArrowCase>
{
};

TEST_P(SettingsLanguageTest, TheArrowsWrapAtBothEnds)
{
    const auto& languages = Engine::Localization::Languages();
    const int count = static_cast<int>(languages.size());
    // With two languages both arrows would lead to the same one: from index 0, a step right and a
    // step left both give 1. Three or more keep the directions apart.
    ASSERT_GE(count, 3);
    const int start = GetParam().fromLast ? count - 1 : 0;
    // Adding count keeps the left operand of % from going negative. With three languages, left
    // from 0 gives (0 - 1 + 3) % 3 = 2, and right from 2 gives (2 + 1 + 3) % 3 = 0.
    const int expected = (start + (GetParam().rightArrow ? 1 : -1) + count) % count;
    // The language is set before the dialog opens, so the arrow steps from the intended start.
    ASSERT_TRUE(Engine::Localization::SetCurrentLanguage(languages[static_cast<size_t>(start)].name));
    SettingsDialog& dialog = Open();
    (GetParam().rightArrow ? dialog._rightArrow : dialog._leftArrow)->Click();
    const auto& next = languages[static_cast<size_t>(expected)];
    EXPECT_EQ(Engine::Localization::CurrentLanguageName(), next.name);
    EXPECT_EQ(store.GetString("current_language"), next.name);
    std::string code = next.code;
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(dialog._currentLanguageText->text(), code);
    // Translate is called after the click, so the expected label is in the new language and the
    // dialog must have refreshed its texts.
    EXPECT_EQ(dialog._soundToggleText->text(), Engine::Localization::Translate("SETTINGS_SOUND"));
    EXPECT_EQ(TimesPlayed("tap_simple"), 1u);
}

// Two cases wrap round an end and two take an ordinary step. The names become part of the test
// names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Arrows, SettingsLanguageTest,
                         ::testing::Values(ArrowCase{"RightOnTheLastGoesToTheFirst", true, true},
                                           ArrowCase{"LeftOnTheFirstGoesToTheLast", false, false},
                                           ArrowCase{"RightOnTheFirstGoesToTheSecond", false, true},
                                           ArrowCase{"LeftOnTheLastGoesToTheOneBefore", true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SettingsDialogTest, TheLastSaveShowsTheInvariantDateAndTheCurrentCultureTime)
{
    SettingsDialog& dialog = Open();
    EXPECT_EQ(dialog._lastSaveDateText->text(), "03/15/2022") << "the default until the store writes";
    // The time's form depends on the culture in use, so only its presence is checked, while the
    // date has one fixed form.
    EXPECT_FALSE(dialog._lastSaveTimeText->text().empty());
}
} // namespace
