// The heads-up canvas: the debug buttons only with the debug switch, the panels of each scene, the money counter
// coming back on a hit, and the boss-level announcement.
#include <gtest/gtest.h>

#include <memory>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "HudFixture.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/UI/CanvasLocationBuilder.h"
#include "Scripts/UI/CanvasLocationController.h"
#include "Scripts/UI/HudBuilder.h"
#include "Scripts/Utils/CreaturesUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::ResourceType;

namespace
{
// Builds a fresh heads-up canvas for a chosen scene and checks it from outside, through child
// names, the counter's alpha and messenger broadcasts. Load creates the counter and the canvas
// controller together and remembers the canvas for the name lookups in Shown. Whatever the canvas
// reads or announces at its start, such as the current city, must be set before Load.
class CanvasLocationControllerTest : public GameTests::HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        Utils::CreaturesUtils::Initialize();
    }
    void TearDown() override { HudFixture::TearDown(); }

    /// The money counter and the canvas of `scene` on one heads-up canvas.
    CanvasLocationController& Load(SCENES_TYPE scene, bool debugActive)
    {
        // Filled in by the callback, which captures it by reference, so LoadHud has to run the
        // callback before the next line uses the pointer.
        CanvasLocationController* controller = nullptr;
        LoadHud([&](Engine::GameObject& canvas) {
            // The counter comes first because the canvas builder is given its address.
            ResourceCounter& money =
                UI::HudBuilder::AddCounter(canvas, ResourceType::MONEY, {0.0f, 1.0f}, {16.0f, -120.0f});
            controller = &UI::CanvasLocationBuilder::AddCanvasLocation(canvas, scene, &money, debugActive);
        });
        // Each Load replaces this pointer, so Shown and Find look at the latest canvas.
        _canvas = &controller->gameObject();
        return *controller;
    }
    // A missing object fails the test and also returns false, so an expected false can't hide a
    // misspelt name. Only the object's own active flag is read, not its parents'.
    bool Shown(const char* name) const
    {
        Engine::GameObject* object = _canvas->Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object && object->activeSelf();
    }

    Engine::GameObject* _canvas = nullptr;
};

TEST_F(CanvasLocationControllerTest, TheDebugButtonsExistOnlyWithTheDebugSwitch)
{
    for (bool debugActive : {false, true})
    {
        CanvasLocationController& controller = Load(SCENES_TYPE::HOME, debugActive);
        // Comparing presence with the switch checks both directions: the object must exist when it
        // is true and be absent when it is false.
        EXPECT_EQ(_canvas->Find("BtnDebug") != nullptr, debugActive);
        EXPECT_EQ(_canvas->Find(UI::CanvasLocationBuilder::DebugDialogButtonName) != nullptr, debugActive);
        EXPECT_EQ(controller.btnDebug() != nullptr, debugActive);
    }
    // Without a context there is no configuration, so no debug button.
    CanvasLocationController* controller = nullptr;
    // Leaves out the debug argument and bypasses Load, so _canvas still holds the previous canvas
    // and only the controller may be checked here. A null money counter is passed as well.
    LoadHud([&](Engine::GameObject& canvas) {
        controller = &UI::CanvasLocationBuilder::AddCanvasLocation(canvas, SCENES_TYPE::HOME, nullptr);
    });
    EXPECT_EQ(controller->btnDebug(), nullptr);
}

TEST_F(CanvasLocationControllerTest, EachSceneShowsItsOwnPanels)
{
    // One row per scene; the flags follow the order of the checks in the loop.
    struct Case
    {
        SCENES_TYPE scene;
        bool skills, boosters, rightBoosters, premShop, customization, top;
    };
    // A fresh game: no inventory yet, no caught creature.
    const Case cases[] = {
        {SCENES_TYPE::HOME, true, true, true, false, false, false},
        {SCENES_TYPE::HALL, false, false, false, false, false, true},
    };
    for (const auto& c : cases)
    {
        Load(c.scene, false);
        // Adds the scene's name to any failure below, since both rows share the same checks.
        SCOPED_TRACE(Engine::EnumName(c.scene));
        EXPECT_EQ(Shown("PlayerSkillsPanel"), c.skills);
        EXPECT_EQ(Shown("BoosterPanel"), c.boosters);
        EXPECT_EQ(Shown("BoostersRightPanel"), c.rightBoosters);
        EXPECT_EQ(Shown("BtnPremShop"), c.premShop);
        EXPECT_EQ(Shown("BtnPlayerCustomization"), c.customization);
        EXPECT_EQ(Shown("TopPanel"), c.top);
        EXPECT_FALSE(Shown("BlackOutDialogsWithoutCounters"));
    }
}

TEST_F(CanvasLocationControllerTest, AHitBringsTheFadedMoneyCounterBackWhileTheCanvasIsEnabled)
{
    CanvasLocationController& controller = Load(SCENES_TYPE::HOME, false);
    ResourceCounter& money = *controller.moneyCounter();
    // Reads the icon's colour anew at each call, so it follows the fade.
    auto alpha = [&money] { return money.icon()->color().a; };
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "the attack scene shows the counter at once";

    // Hides the counter at once; the alpha of 0 at the end of the test comes from the same call.
    money.QuickFade(false);
    Messenger::Broadcast(MessengerKeys::HIT_HOUSE);
    // Waits 0.1 s beyond the fade, so the alpha has reached its end value and can be compared
    // exactly.
    app().Step(ResourceCounter::FadingDuration + 0.1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    controller.SetEnabled(false);
    money.QuickFade(false);
    Messenger::Broadcast(MessengerKeys::HIT_HOUSE);
    // The same wait as before: a counter that still reacted to the hit would be fully visible by
    // now.
    app().Step(ResourceCounter::FadingDuration + 0.1);
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "a disabled canvas no longer listens";
}

TEST_F(CanvasLocationControllerTest, OnlyABossCityAnnouncesItselfAQuarterSecondAfterTheStart)
{
    for (bool boss : {false, true})
    {
        // Set before Load so that the canvas starts with this city; the two passes differ only in
        // the boss flag.
        Utils::CitiesUtils::CurrentCity(std::make_shared<GlobalMap::GlobalMapCity>(1, 0, CITIES::NONE, boss));
        int announced = 0;
        Engine::GameObject* sent = nullptr;
        // Kept in a named variable because the same handler is needed again to remove the
        // listener. It writes to locals of this pass, so it must be removed before the pass ends.
        Messenger::BroadcastBundleHandler handler([&](Bundle bundle) {
            ++announced;
            sent = bundle.Get<Engine::Ref<Engine::GameObject>>(BundleKeys::GAME_OBJECT).Get();
        });
        Messenger::AddListener(MessengerKeys::ON_BOSS_LEVEL_LOADED, handler);
        Load(SCENES_TYPE::HOME, false);
        // The two steps enclose the quarter second: nothing at 0.2 s, and the boss's single
        // announcement by 0.3 s.
        app().Step(0.2);
        EXPECT_EQ(announced, 0);
        app().Step(0.1);
        EXPECT_EQ(announced, boss ? 1 : 0) << "boss " << boss;
        if (boss)
        {
            // The message carries the customization button of this very canvas, compared by
            // address.
            EXPECT_EQ(sent, _canvas->Find("BtnPlayerCustomization"));
        }
        Messenger::RemoveListener(MessengerKeys::ON_BOSS_LEVEL_LOADED, handler);
    }
}
} // namespace
