// The game's debug menu in the attack scene: absent without the debug flag; with it, the "General" tab in its
// order, the currency fields, the monitor switch, the houses' fall with the shield up, and the wipe of all
// progress with its restart.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../City/AttackSceneFixture.h"
#include "Engine/FrameRateMonitor.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Text.h"
#include "GameAppTest.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Cheats/CheatsButton.h"
#include "Scripts/Core/Cheats/CheatsButtonWithInput.h"
#include "Scripts/Core/Cheats/CheatsSection.h"
#include "Scripts/Core/Cheats/CheatsWindow.h"
#include "Scripts/Core/Cheats/DebugWindowController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Templates/CheatsTemplates.h"

namespace
{
using Core::Cheats::Cheats;
using Core::Cheats::CheatsButton;
using Core::Cheats::CheatsButtonWithInput;
using Core::Cheats::CheatsSection;
using Core::Cheats::DebugWindowController;
using Utils::ResourcesUtils;

// Searches the first tab alone, so a section placed in another tab is reported as absent. The
// window must already be built: call the controller's Initialize first. A missing header throws,
// which ends the test with the header's name instead of handing back a null reference.
CheatsSection& SectionOf(const std::string& header)
{
    CheatsSection* section = Cheats::window()->tabs.at(0).FindSection(header);
    if (!section)
        throw std::runtime_error("no section " + header);
    return *section;
}

// Finds a control by its type and its visible caption together. The dynamic_cast skips elements of
// other kinds, so the same caption on another kind of control does not match, and the first match
// in the section's order wins. Renaming a caption in the menu breaks the tests here by this
// exception.
template <class T> T& ControlOf(const std::string& header, const std::string& caption)
{
    for (auto* element : SectionOf(header).allElements())
        if (auto* control = dynamic_cast<T*>(element); control && control->captionLabel->text() == caption)
            return *control;
    throw std::runtime_error("no control " + caption);
}

// Fires the click event directly, without pointer input or hit testing, so the tests can press
// buttons without calling Show first.
void Press(const std::string& header, const std::string& caption)
{
    ControlOf<CheatsButton>(header, caption).Button->onClick.Invoke();
}

// The text has to be in the field before the click, because the click is what applies it to the
// balance.
void Enter(const std::string& caption, const std::string& text)
{
    auto& field = ControlOf<CheatsButtonWithInput>("Resources change value", caption);
    field.input->SetText(text);
    field.button->onClick.Invoke();
}

class DebugWindowControllerTest : public GameTests::AttackSceneFixture
{
protected:
    void SetUp() override
    {
        AttackSceneFixture::SetUp();
        Templates::CheatsTemplates::Register();
        StartAttack(CITIES::CITY_1_3);
        // The component is looked up but not initialised here. Each test calls Initialize itself,
        // which leaves the state without the debug flag open to the first test.
        controller = attackScene->FindComponent<DebugWindowController>();
        ASSERT_NE(controller, nullptr) << "the attack scene holds the debug menu";
    }
    void TearDown() override
    {
        // Visibility is a static setting of the monitor, not part of the scene, so a test that
        // ends with the monitor open would pass it on to the next one.
        Engine::FrameRateMonitor::SetVisible(false);
        AttackSceneFixture::TearDown();
    }
    // Counts by name among the root objects. An object already marked for destruction is left out,
    // since it can stay in the list after the monitor has been closed.
    int MonitorsInScene() const
    {
        int count = 0;
        for (auto& root : attackScene->rootObjects())
            if (root->name() == "FrameRateMonitor" && !root->IsDestroying())
                ++count;
        return count;
    }

    // Borrowed from the attack scene, which owns the component. It dangles once its object is
    // destroyed, so the last test of this fixture works with its own instance after that.
    DebugWindowController* controller = nullptr;
};

TEST_F(DebugWindowControllerTest, WithoutTheDebugFlagNothingIsBuiltAndShowDoesNothing)
{
    EXPECT_FALSE(Cheats::IsInitialized());
    // Show is static and can be called with no window built, so it has to return quietly in that
    // state.
    DebugWindowController::Show();
    EXPECT_FALSE(Cheats::IsShown());
    EXPECT_EQ(controller->currentLevel()->text(), "");
}

TEST_F(DebugWindowControllerTest, TheGeneralTabHoldsTheFiveSectionsInOrder)
{
    // The debug flag is off in the tests, so the menu is built by calling Initialize by hand.
    controller->Initialize();
    ASSERT_TRUE(Cheats::IsInitialized());
    EXPECT_EQ(controller->currentLevel()->text(), "Current LVL: 0");
    const auto& tabs = Cheats::window()->tabs;
    // The size is asserted, not just expected, because the lines below index the first tab.
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].Name, "General");
    std::vector<std::string> headers;
    for (const auto& section : tabs[0].Sections)
        headers.push_back(section->Header);
    EXPECT_EQ(headers, (std::vector<std::string>{"Stats monitor", "Progress", "Resources change value", "Current level",
                                                 "Skills"}));

    DebugWindowController::Show();
    EXPECT_TRUE(Cheats::IsShown());
}

TEST_F(DebugWindowControllerTest, CurrencyFieldsSetTheBalanceAndIgnoreANegativeOne)
{
    controller->Initialize();
    // The start value is not zero, so a refused -5 (the balance stays 50) can be told apart from
    // one clamped to 0.
    ResourcesUtils::SetMoney(50.0);
    Enter("Money", "-5");
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 50.0);
    Enter("Money", "1234.5");
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 1234.5);
    Enter("Stars", "12");
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetStars(), 12.0);
    Enter("Dreams", "7.25");
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetDreams(), 7.25);
}

// Three presses are needed to see the whole cycle: the first opens (1 monitor), the second closes
// (0), the third opens again (1). A button that added a monitor on each press would give 1, 2, 3.
TEST_F(DebugWindowControllerTest, TheMonitorButtonOpensClosesAndReopensOneMonitor)
{
    controller->Initialize();
    const std::string caption = DebugWindowController::MonitorCaption;
    std::vector<int> counts;
    for (int press = 0; press < 3; ++press)
    {
        Press("Stats monitor", caption);
        // A frame runs after each press so that objects created or destroyed by it have settled
        // before they are counted.
        app().RunFrame();
        counts.push_back(MonitorsInScene());
        // The static flag and the scene must agree after each press: true with one monitor, false
        // with none.
        EXPECT_EQ(Engine::FrameRateMonitor::visible(), counts.back() == 1) << "press " << press + 1;
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 1}));
    EXPECT_NE(controller->monitor(), nullptr);
}

TEST_F(DebugWindowControllerTest, DestroyAllHousesLeavesTheShieldedMainHouseStandingWhenItsTurnComesFirst)
{
    controller->Initialize();
    const auto houses = attackScene->FindComponents<HouseController>();
    ASSERT_GT(houses.size(), 1u);
    // The houses are hit in the order the scene lists them: the main house is shielded while another stands.
    bool otherStandsAfterMain = false;
    bool seenMain = false;
    for (auto* house : houses)
    {
        // Works out from the list order whether the main house should survive. For the order A,
        // main, B the flag turns true at B, so the shield is still up when main is hit and main
        // stands. For A, B, main it stays false: both others have fallen by then, and main falls
        // too.
        seenMain = seenMain || house->IsMain();
        otherStandsAfterMain = otherStandsAfterMain || (seenMain && !house->IsMain());
    }
    Press("Current level", "Destroy all houses");
    for (auto* house : houses)
    {
        if (!house->IsMain())
            EXPECT_TRUE(house->IsDead()) << house->gameObject().name();
        else
            EXPECT_EQ(house->IsDead(), !otherStandsAfterMain) << "the shield refuses the hit while others stand";
    }
}

TEST_F(DebugWindowControllerTest, WithoutAMonitorTemplateTheButtonDoesNothing)
{
    // The scene's own controller is removed first, and the frame lets the destruction finish. The
    // one added below comes from AddComponent alone, so nothing has given it a monitor template.
    Engine::Destroy(&controller->gameObject());
    app().RunFrame();
    EXPECT_FALSE(Cheats::IsInitialized());
    auto& object = attackScene->CreateObject("Bare");
    auto& bare = object.AddComponent<DebugWindowController>();
    bare.Initialize();
    ASSERT_TRUE(Cheats::IsInitialized());
    TestSupport::LogCapture log;
    Press("Stats monitor", DebugWindowController::MonitorCaption);
    app().RunFrame();
    EXPECT_EQ(MonitorsInScene(), 0);
    EXPECT_EQ(bare.monitor(), nullptr);
    EXPECT_FALSE(Engine::FrameRateMonitor::visible());
}

/// The wipe of all progress needs the whole game: the context, its data store and the restart.
class DebugMenuRestartTest : public GameTests::GameAppTest
{
};

TEST_F(DebugMenuRestartTest, ClearProgressWipesTheStoreAndStartsAgain)
{
    // The game is started through its first scene, so that the session exists before the test
    // moves on to Home.
    app().scenes().LoadScene(0);
    RunUntilScene("FirstScene", 60.0);
    ASSERT_EQ(ActiveSceneName(), "FirstScene");
    app().scenes().LoadScene("Home");
    RunUntilScene("Home", 5.0);
    app().RunFrame();
    auto* menu = app().scenes().activeScene()->FindComponent<DebugWindowController>();
    ASSERT_NE(menu, nullptr);
    menu->Initialize();
    // A balance other than zero is needed here, otherwise the zero read after the restart would
    // prove nothing.
    Enter("Money", "1234.5");
    ASSERT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 1234.5);

    Press("Progress", "Clear progress");
    // Checked before another frame runs: the state has to be gone by the time the press returns.
    // The menu pointer belongs to the old scene and is not used from here on.
    EXPECT_FALSE(Core::HasState()) << "the restart drops the game state";
    RunUntilScene("FirstScene", 60.0);
    ASSERT_EQ(ActiveSceneName(), "FirstScene");
    app().RunFrame();
    // Reading the money without a session throws, so the new state is asserted before the balance
    // is read.
    ASSERT_TRUE(Core::HasState());
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 0.0);
    EXPECT_FALSE(Cheats::IsInitialized());
}
} // namespace
