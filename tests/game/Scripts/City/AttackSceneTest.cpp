/*
 * Plays the attack scene from the first hit to the return to the world map, checking HP, money,
 * messages and dialogs on the way. A test starts the scene, strikes houses directly through
 * MakeHitDamage instead of tapping, and reads HP and money straight after the call. What follows
 * the fall of a city, such as the level complete dialog, needs game time, so those tests step the
 * app before looking. Broadcasts gather in one shared list, whose order is often the very thing
 * being checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ApplicationLibrary/Common/Messenger.h"
#include "AttackSceneFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/EnergyShieldController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/Dialogs/ExitDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::CitiesUtils;
using Utils::ResourcesUtils;

class AttackSceneTest : public GameTests::AttackSceneFixture
{
protected:
    /// Records the keys broadcast from now on.
    void Record(std::initializer_list<MessengerKeys> keys)
    {
        // Each handler keeps its own key, so the list shows the order across different messages.
        // Recording does not clear what was heard before; a test that wants a new stretch clears
        // the list itself.
        for (auto key : keys)
            Messenger::AddListener(key, Messenger::BroadcastHandler([this, key] { heard.push_back(key); }));
    }
    int Count(MessengerKeys key) const { return static_cast<int>(std::count(heard.begin(), heard.end(), key)); }

    // Looks up the active scene at the time of the call, so it also finds dialogs opened later.
    // The result is null when there is none, and several tests rely on that.
    template <class T> T* FindInScene() { return app().scenes().activeScene()->FindComponent<T>(); }

    std::vector<MessengerKeys> heard;
};

TEST_F(AttackSceneTest, TheCityOfTheCurrentLevelIsBuiltWithEveryHouseBoundToItsRecord)
{
    auto& city = StartAttack(CITIES::CITY_1_3);
    const auto houses = city.Houses();
    // Compared by count first, then house by house through the address, so neither a missing house
    // nor one tied to the wrong record goes unnoticed.
    ASSERT_EQ(houses.size(), CitiesUtils::GetBuildings().size());
    for (auto* house : houses)
    {
        ASSERT_NE(house->GetBuilding(), nullptr);
        EXPECT_EQ(house->GetBuilding()->GetAddress(), house->GetHouseType());
    }
    // The first living ordinary house is the attacked one and the spirit's target.
    auto* target = SceneController::instance->GetSelectedHouse();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetHouseType(), CitiesUtils::AttackedHouse());
    EXPECT_FALSE(target->IsMain());

    // Recording begins after the scene's first frame, so the one message counted here is sent
    // during the 1.6 s that follow.
    Record({MessengerKeys::ON_HOME_SCENE_INITIALIZED});
    app().Step(1.6);
    EXPECT_EQ(Count(MessengerKeys::ON_HOME_SCENE_INITIALIZED), 1);
}

TEST_F(AttackSceneTest, AHitLowersHPThenPaysMoneyAndAnnouncesIt)
{
    auto& city = StartAttack(CITIES::CITY_1_1);
    auto* house = city.Houses().front();
    const double maxHP = house->GetMaxHP();
    const double before = ResourcesUtils::GetMoney();
    Record({MessengerKeys::REFRESH_COUNTER_MONEY, MessengerKeys::HIT_HOUSE, MessengerKeys::HOUSE_DESTROY});

    house->MakeHitDamage(5.0, DMG_PLACE::TOUCH);

    EXPECT_DOUBLE_EQ(house->GetHP(), maxHP - 5.0);
    // The pay depends on the share of the maximum HP taken, not on the damage alone. The share is
    // divided in float because a division in double could move the expected sum by more than the
    // 1e-9 allowed.
    EXPECT_NEAR(ResourcesUtils::GetMoney() - before,
                GameBalance::GetDMGToMoney(static_cast<float>(5.0) / static_cast<float>(maxHP)), 1e-9);
    // HOUSE_DESTROY is recorded too, so its absence from the list shows that a hit the house
    // survives does not announce a destruction.
    EXPECT_EQ(heard, (std::vector<MessengerKeys>{MessengerKeys::REFRESH_COUNTER_MONEY, MessengerKeys::HIT_HOUSE}));
}

TEST_F(AttackSceneTest, AKillingHitFinishesTheDeathBeforeTheHitPaysOnTheDamagePassedIn)
{
    auto& city = StartAttack(CITIES::CITY_1_1);
    auto* house = city.Houses().front();
    const double maxHP = house->GetMaxHP();
    // Leaves the house 30 HP. The money is read after this hit, so its pay stays out of the sums
    // below.
    house->MakeHitDamage(maxHP - 30.0, DMG_PLACE::TOUCH);
    const double before = ResourcesUtils::GetMoney();
    heard.clear();
    Record({MessengerKeys::REFRESH_COUNTER_MONEY, MessengerKeys::HIT_HOUSE, MessengerKeys::HOUSE_DESTROY});

    house->MakeHitDamage(100.0, DMG_PLACE::FIREBALL);

    EXPECT_TRUE(house->IsDead());
    // The last hit deals 100 to a house with 30 HP left and is paid for the full 100, not for the
    // 30 it could still take. Two bonuses for the destruction come on top.
    const double expected = GameBalance::GetAdditionalMoneyForDestroyingCity() +
                            GameBalance::GetFearBonusForDestroyingBuilding() +
                            GameBalance::GetDMGToMoney(static_cast<float>(100.0) / static_cast<float>(maxHP));
    EXPECT_NEAR(ResourcesUtils::GetMoney() - before, expected, 1e-6);
    // Three sums, three refreshes: two come before HOUSE_DESTROY, and the last stands just before
    // HIT_HOUSE, the same pair that an ordinary hit sends.
    EXPECT_EQ(heard, (std::vector<MessengerKeys>{MessengerKeys::REFRESH_COUNTER_MONEY,
                                                 MessengerKeys::REFRESH_COUNTER_MONEY, MessengerKeys::HOUSE_DESTROY,
                                                 MessengerKeys::REFRESH_COUNTER_MONEY, MessengerKeys::HIT_HOUSE}));
    // The attack moved on to a living house.
    EXPECT_NE(CitiesUtils::AttackedHouse(), house->GetHouseType());

    // A dead house refuses every later hit silently.
    heard.clear();
    const double after = ResourcesUtils::GetMoney();
    house->MakeHitDamage(10.0, DMG_PLACE::TOUCH);
    EXPECT_TRUE(heard.empty());
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), after);
}

TEST_F(AttackSceneTest, TheShieldRefusesHitsOnTheMainHouseUntilEveryOtherHouseIsDown)
{
    auto& city = StartAttack(CITIES::CITY_1_3);
    auto* main = city.GetHouse(HOUSES::MAIN_HOME);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->GetShield(), nullptr);
    EXPECT_TRUE(main->GetShield()->IsProtect());
    Record({MessengerKeys::HIT_MAIN_HOUSE, MessengerKeys::HIT_HOUSE});
    const double money = ResourcesUtils::GetMoney();

    main->MakeHitDamage(50.0, DMG_PLACE::TOUCH);
    EXPECT_DOUBLE_EQ(main->GetHP(), main->GetMaxHP());
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), money);
    // A refused hit is still announced, but as HIT_MAIN_HOUSE alone: no HP is lost, no money is
    // paid and HIT_HOUSE is not sent.
    EXPECT_EQ(heard, (std::vector<MessengerKeys>{MessengerKeys::HIT_MAIN_HOUSE}));

    // Damage equal to the HP left is enough to bring a house down. Once the last ordinary house is
    // gone, the shield drops and the main house becomes the attacked one.
    for (auto* house : city.Houses())
        if (!house->IsMain())
            house->MakeHitDamage(house->GetHP(), DMG_PLACE::TOUCH);
    EXPECT_FALSE(main->GetShield()->IsProtect());
    EXPECT_EQ(CitiesUtils::AttackedHouse(), HOUSES::MAIN_HOME);

    heard.clear();
    main->MakeHitDamage(50.0, DMG_PLACE::TOUCH);
    EXPECT_DOUBLE_EQ(main->GetHP(), main->GetMaxHP() - 50.0);
    // Without its shield the main house is reported like the others, through HIT_HOUSE.
    EXPECT_EQ(Count(MessengerKeys::HIT_MAIN_HOUSE), 0);
    EXPECT_EQ(Count(MessengerKeys::HIT_HOUSE), 1);
}

TEST_F(AttackSceneTest, TheFallOfTheCityOpensTheLevelCompleteDialogOnceAndStopsTheAttack)
{
    auto& city = StartAttack(CITIES::CITY_1_3);
    Record({MessengerKeys::ON_LEVEL_COMPLETE, MessengerKeys::MAIN_HOUSE_DESTROYED, MessengerKeys::TAP_TO_X2,
            MessengerKeys::OVERCOME_TUTORIAL_CITY});
    for (auto* house : city.Houses())
        if (!house->IsMain())
            house->MakeHitDamage(house->GetHP(), DMG_PLACE::TOUCH);
    app().Step(1.5);
    EXPECT_EQ(FindInScene<Dialogs::NextLvlDialog>(), nullptr) << "the city stands while its main house does";

    auto* main = city.GetHouse(HOUSES::MAIN_HOME);
    main->MakeHitDamage(main->GetHP(), DMG_PLACE::TOUCH);
    // ON_LEVEL_COMPLETE is recorded as well but must not have come yet: the killing hit sends
    // these three at once, while the level's completion follows as time passes.
    EXPECT_EQ(heard, (std::vector<MessengerKeys>{MessengerKeys::MAIN_HOUSE_DESTROYED, MessengerKeys::TAP_TO_X2,
                                                 MessengerKeys::OVERCOME_TUTORIAL_CITY}));
    app().Step(5.0); // the spirit's next volley finds the main house down
    EXPECT_NE(FindInScene<Dialogs::NextLvlDialog>(), nullptr);
    EXPECT_TRUE(SceneController::instance->IsCityChangingAvailable());
    EXPECT_TRUE(SceneController::instance->IsAttackStopped());
    // Further time with the dialog open must not complete the level again, so the count covers all
    // 8 s since the main house fell.
    app().Step(3.0);
    EXPECT_EQ(Count(MessengerKeys::ON_LEVEL_COMPLETE), 1);
}

TEST_F(AttackSceneTest, ACityWithoutMainHouseFallsWithItsLastHouse)
{
    auto& city = StartAttack(CITIES::CITY_1_1);
    auto houses = city.Houses();
    // Stops one short of the end so that a single house stays up. Writing i + 1 < size() rather
    // than i < size() - 1 avoids the unsigned wrap at size zero.
    for (size_t i = 0; i + 1 < houses.size(); ++i)
        houses[i]->MakeHitDamage(houses[i]->GetHP(), DMG_PLACE::TOUCH);
    app().Step(1.1);
    EXPECT_FALSE(SceneController::instance->IsCityChangingAvailable());
    houses.back()->MakeHitDamage(houses.back()->GetHP(), DMG_PLACE::TOUCH);
    app().Step(5.0);
    EXPECT_TRUE(SceneController::instance->IsCityChangingAvailable());
}

TEST_F(AttackSceneTest, TheBackKeyOpensTheExitDialogUnlessADialogAsksToBeClosedFirst)
{
    StartAttack(CITIES::CITY_1_1);
    // A bare object with the tag is enough to hold the exit dialog back; no real dialog is needed
    // for it.
    auto& blocker = app().scenes().activeScene()->CreateObject("OpenDialog");
    blocker.SetTag("CloseDialog");
    Engine::Input::script().KeyPress(Engine::KeyCode::Escape);
    app().RunFrames(3);
    EXPECT_EQ(FindInScene<Dialogs::ExitDialog>(), nullptr);

    Engine::Destroy(&blocker);
    // Lets a frame pass between the removal and the next key, so the tagged object is out of the
    // way when the key is handled.
    app().RunFrame();
    Engine::Input::script().KeyPress(Engine::KeyCode::Escape);
    app().RunFrames(3);
    EXPECT_NE(FindInScene<Dialogs::ExitDialog>(), nullptr);
}

TEST_F(AttackSceneTest, TwoBackKeysLeaveOneExitDialog)
{
    StartAttack(CITIES::CITY_1_1);
    for (int press = 0; press < 2; ++press)
    {
        Engine::Input::script().KeyPress(Engine::KeyCode::Escape);
        app().RunFrames(3);
    }
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<Dialogs::ExitDialog>().size(), 1u)
        << "the open dialog's close button is tagged CloseDialog";
}
} // namespace

namespace
{
TEST_F(AttackSceneTest, AFirstBossWinShowsTheFreedCreaturesComicAndGoesOnWhenItEnds)
{
    const auto shipped = Setups::ComicsSetup::Load();
    const Setups::ComicsSetup empty;
    // The same win is played twice, first with the shipped comics and then with none, to show that
    // the creature is gained and the game goes on in both cases.
    for (const Setups::ComicsSetup* comics : {&shipped, &empty})
    {
        // Forgets the creature gained in the previous pass; otherwise the second win would no
        // longer be a first one.
        Utils::CreaturesUtils::Own() = {};
        SetMap({{{CITIES::CITY_1_1, true}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        auto* scene = SceneController::instance.Get();
        ASSERT_NE(scene, nullptr);
        scene->SetComicsSetup(comics);
        const CREATURES creature = CitiesUtils::GetCurrentCityCreature();
        ASSERT_NE(creature, CREATURES::NONE);
        heard.clear();
        Record({MessengerKeys::ON_COMIX_SHOW});
        int goneOn = 0;
        scene->ShowComicsAndGetCreatureIfNeed([&] { ++goneOn; }, true);
        // Checked before the comic has been clicked through, so the creature does not depend on
        // the player finishing it.
        EXPECT_TRUE(Utils::CreaturesUtils::GetCreatureState(creature)) << "caught either way";
        auto* viewer = FindInScene<Dialogs::ComixViewController>();
        if (comics == &empty)
        {
            EXPECT_EQ(viewer, nullptr);
            EXPECT_EQ(goneOn, 1) << "no comic: on at once";
            continue;
        }
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->gameObject().name(), "Comix_" + Engine::EnumName(creature));
        EXPECT_EQ(viewer->comicsSheets.size(), 3u);
        EXPECT_EQ(Count(MessengerKeys::ON_COMIX_SHOW), 1);
        app().Step(1.5);
        // Time alone does not move the game on: after 1.5 s the callback has not run, and one
        // press of the next button runs it exactly once.
        EXPECT_EQ(goneOn, 0);
        viewer->_btnNextSlide->Click();
        EXPECT_EQ(goneOn, 1);
        EXPECT_TRUE(viewer->gameObject().activeSelf()) << "the attack scene's comic does not close itself";
    }
}

TEST_F(AttackSceneTest, GoToMapBanksTheLevelSavesTheResultAndLeavesAfterTwoAndAHalfSeconds)
{
    auto& city = StartAttack(CITIES::CITY_1_1);
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(42);
    for (auto* house : city.Houses())
        house->MakeHitDamage(house->GetHP(), DMG_PLACE::TOUCH);
    app().Step(5.0);
    auto* dialog = FindInScene<Dialogs::NextLvlDialog>();
    ASSERT_NE(dialog, nullptr);
    // Read once the city has fallen, so the pay for the hits is already included and only the
    // dialog's own sum can make a difference.
    const double before = ResourcesUtils::GetMoney();
    const auto& current = Utils::CitiesUtils::CurrentCity();
    ASSERT_NE(current, nullptr);

    // The sum is rounded up to a whole amount, so 12.3 would pay 13. It is taken before GoToMap
    // runs, and the comparison after two calls shows that it is paid once.
    const double paid = std::ceil(dialog->money);
    dialog->GoToMap();
    dialog->GoToMap(); // a second press changes nothing
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), before + paid);
    EXPECT_GT(paid, 0.0);
    const int64_t saved = Utils::CitiesUtils::GetTimeDestroyingCity(current->ParentKingdomId(), current->Id());
    EXPECT_GT(saved, 0);
    // The counter in the store stands at 1 after both calls, so the second one did not record the
    // city again.
    EXPECT_EQ(store.GetLong("CityDestroyed"), 1);

    // 2.5 s of real time later the money is written and the world map is asked for.
    app().Step(2.0);
    // The checks at 2 s and 3 s enclose the 2.5 s delay: the scene has not changed at the first,
    // and the map is current at the second.
    EXPECT_NE(Core::Context::SceneManager::CurrentScene(), SCENES_TYPE::GLOBAL_MAP);
    app().Step(1.0);
    EXPECT_DOUBLE_EQ(store.GetDouble(ResourcesUtils::STR_MONEY), before + paid);
    EXPECT_EQ(Core::Context::SceneManager::CurrentScene(), SCENES_TYPE::GLOBAL_MAP);
}
} // namespace
