// What the attack scene does for the skills and boosters: the eye's sweep, the darkness strikes, the money
// booster, the hand waves and hands, the fog's repeated touches, and the mandala's fade-out.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../Boosters/AttackPowersFixture.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Character/Skills/SkillEyeController.h"
#include "Scripts/Character/Skills/SkillFogController.h"
#include "Scripts/Character/Skills/SkillHandController.h"
#include "Scripts/Entities/Mandala.h"
#include "Scripts/GameBalance.h"
#include "Scripts/ResourceItemView.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace
{
// Fixture for skills and boosters in the attack scene. Tests set their skill tables or booster
// setup first and load the scene afterwards; city is null until LoadBossCity has run.
class SkillAndBoosterReactionsTest : public GameTests::AttackPowersFixture
{
protected:
    /// A boss layout (with a main house) of at least five houses, and the scene on it with a still spirit.
    void LoadBossCity()
    {
        for (const auto& roster : Utils::CitiesUtils::Rosters())
            if (roster.hasMainHouse && roster.houses.size() >= 5)
            {
                SetMap({{{roster.city}}});
                break;
            }
        Start();
        LoadHome();
        // A time scale of 0 freezes the spirit's animation, so that it does not disturb the HP the
        // tests measure.
        Player()->SkeletonAnimation()->SetTimeScale(0.0f);
        city = SceneController::instance->GetCityController();
        ASSERT_NE(city, nullptr);
        ASSERT_NE(city->GetHouse(HOUSES::MAIN_HOME), nullptr);
    }
    /// Only the first `count` houses other than the main house stay alive.
    void KeepAlive(size_t count)
    {
        // The main house is neither counted nor hurt, because the short-circuit skips the counter
        // for it. With count 1 the first ordinary house tests 0 >= 1 and lives, the next tests 1
        // >= 1 and falls. One HP more than it has is taken, so rounding cannot leave it alive.
        size_t kept = 0;
        for (HouseController* house : city->Houses())
            if (!house->IsMain() && kept++ >= count)
                Utils::CitiesUtils::DecreaseBuildingsHP(house->GetHouseType(), house->GetHP() + 1.0);
    }
    // A snapshot of HP by house; two of them can be compared house by house or as whole maps.
    std::map<HouseController*, double> HpNow() const
    {
        std::map<HouseController*, double> hp;
        for (HouseController* house : city->Houses())
            hp[house] = house->GetHP();
        return hp;
    }
    CityController* city = nullptr;
};

TEST_F(SkillAndBoosterReactionsTest, AnEyeMadeHalfWayThroughItsBoosterStartsHalfWayAndGoesAtItsEnd)
{
    Boosters::BoostersSetup eye;
    BoosterEntity entity;
    entity.Type = BoosterType::EYE;
    entity.DurationSeconds = 60;
    entity.OnExecuteMessageKey = Keys::ON_EYE_BOOSTER_EXECUTED;
    entity.OnFinishMessageKey = Keys::ON_EYE_BOOSTER_FINISHED;
    eye._boostersEntities.push_back(entity);
    BoostersManager::SetSetupOverride(&eye);
    // The booster lasts 60 s and its stored start is set 30 s back, so it is half over when the
    // scene loads. This and the setup override come before LoadHome because the eye is made during
    // the load.
    store.SetLong("BOOSTER_EYE", Now() - 30 * Engine::TicksPerSecond);
    LoadHome();
    ASSERT_NE(Player()->Eye(), nullptr);
    // Half-way along its eased sweep from +7 to -7 (in-out sine is symmetric).
    EXPECT_NEAR(Player()->Eye()->transform().position().x, 0.0f, 0.1f);
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(Keys::ON_EYE_BOOSTER_FINISHED);
    // The eye is gone by the end of the frame after the finish message.
    app().RunFrame();
    EXPECT_EQ(Player()->Eye(), nullptr);
}

TEST_F(SkillAndBoosterReactionsTest, DarknessStrikesTakeAShareOfMaximumHpAndStopTogether)
{
    LoadBossCity();
    auto bus = [](Keys key) { CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(key); };
    // Two executions without a finish between them give two series running side by side, not one
    // restarted.
    bus(Keys::ON_DARKNESS_BOOSTER_EXECUTED);
    bus(Keys::ON_DARKNESS_BOOSTER_EXECUTED);
    EXPECT_EQ(SceneController::instance->DarknessSeriesCount(), 2);
    auto before = HpNow();
    // A strike on the shielded main house takes no HP, so it is counted through its flash message
    // and added to the strikes seen as lost HP.
    KeyCounter shieldFlashes(Keys::HIT_MAIN_HOUSE);
    app().Step(1.55);
    double strikes = shieldFlashes.count;
    // Lost HP is turned into strikes by dividing by 5 % of the maximum: a house with 200 HP that
    // lost 10 counts 10 / (200 * 0.05) = 1. Whichever houses are struck, the total has to be 2.
    for (auto& [house, hp] : HpNow())
        strikes += (before[house] - hp) / (house->GetMaxHP() * 0.05);
    EXPECT_NEAR(strikes, 2.0, 1e-6) << "two series strike side by side, 5 % of a house's maximum each";
    bus(Keys::ON_DARKNESS_BOOSTER_FINISHED);
    // The snapshot is taken again after the finish, so the strikes already counted do not show up
    // as a difference.
    before = HpNow();
    app().Step(3.2);
    EXPECT_EQ(HpNow(), before) << "one finish stops every series";

    // On the shielded main house a strike only flashes the shield.
    KeepAlive(1);
    // One ordinary house stays alive on purpose: the shield breaks with the last of them, and the
    // main house would then lose HP.
    HouseController* main = city->GetHouse(HOUSES::MAIN_HOME);
    const double mainHp = main->GetHP();
    KeyCounter flashes(Keys::HIT_MAIN_HOUSE);
    for (int i = 0; i < 12; ++i)
        SceneController::instance->DelayedDarknessThunderstorm();
    EXPECT_DOUBLE_EQ(main->GetHP(), mainHp);
    EXPECT_GT(flashes.count, 0);
}

TEST_F(SkillAndBoosterReactionsTest, TheMoneyBoosterFliesOneItemPerHouseAndPaysOnceASecondLater)
{
    LoadBossCity();
    KeepAlive(2);
    const double money = Utils::ResourcesUtils::GetMoney();
    // Items already in the scene are counted first, so the check concerns the ones the booster
    // adds.
    const size_t items = app().scenes().activeScene()->FindComponents<ResourceItemView>(true).size();
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(Keys::ON_MONEY_BOOSTER_EXECUTED);
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<ResourceItemView>(true).size(),
              items + city->Houses().size())
        << "dead houses too";
    // The steps close in on the payment: nothing at 0.9 s, paid at 1.1 s, and still paid just once
    // at 3.1 s, although one item flew for each house.
    app().Step(0.9);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), money);
    app().Step(0.2);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), money + GameBalance::GetMoneyBooster());
    app().Step(2.0);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), money + GameBalance::GetMoneyBooster());
}

TEST_F(SkillAndBoosterReactionsTest, HandWavesGoToTheLivingHousesAndEachHandScratchesFiveTimes)
{
    // Three waves 2 s apart, six hands a wave, on four living houses one of which is the shielded main house.
    skills.handDelayBetweenRespawn = 2.0f;
    auto& table = skills.upgradesHandData._perkUpgradesData;
    // The table is emptied so that these three rows are the only perks in force; OpenSkills and
    // the scene load come after the change.
    table.clear();
    for (auto [perk, value] :
         {std::pair{PerkType::scratches_count, 3.0}, std::pair{PerkType::affected_houses_count, 6.0},
          std::pair{PerkType::cooldown_seconds, 30.0}})
    {
        Setups::PerkUpgradeData row;
        row.PerkType = perk;
        row.PerkInitialValue = value;
        table.push_back(row);
    }
    OpenSkills();
    LoadBossCity();
    KeepAlive(3);
    HouseController* first = nullptr;
    for (HouseController* house : city->Houses())
        if (!house->IsDead() && !house->IsMain())
        {
            first = house;
            break;
        }
    ASSERT_NE(first, nullptr);
    const double hp = first->GetHP();
    // A hand's damage is spread over five scratches, so one scratch is a fifth of it. Dividing the
    // lost HP by that and rounding gives whole scratches despite floating-point error.
    const double scratch = GameBalance::GetSkillDamage(SKILLS::HAND) / 5.0;
    auto scratches = [&] { return std::lround((hp - first->GetHP()) / scratch); };
    auto hands = [&] { return app().scenes().activeScene()->FindComponents<SkillHandController>(true).size(); };

    // The checks fall at 0.5, 1.8, 2.3, 4.3 and 5.6 s after this call, on either side of the
    // second wave and after the third.
    SceneController::instance->InstantiateMultiplyHandsWithDelay();
    app().Step(0.5);
    // Six hands are asked for, but three ordinary houses are alive, so the wave has three.
    EXPECT_EQ(hands(), 3u) << "the main house is left out and the hands are capped by the houses";
    app().Step(1.3);
    EXPECT_EQ(hands(), 3u);
    app().Step(0.5);
    EXPECT_EQ(hands(), 6u) << "second wave at 2 s";
    app().Step(2.0);
    EXPECT_EQ(hands(), 9u) << "third wave at 4 s";
    // The first wave's hands (shown at most 0.4 s after it began) are gone 5 s after they came.
    app().Step(1.3);
    // At 5.6 s the first wave's three hands have gone and the later two waves remain: 9 - 3 = 6.
    EXPECT_EQ(hands(), 6u);
    // The first two waves have each put a hand with five scratches on this house, which makes 10.
    // The third wave may have added some already, hence the lower bound.
    EXPECT_GE(scratches(), 10);
}

TEST_F(SkillAndBoosterReactionsTest, AFirstHandScratchesEveryFourTenthsOfASecond)
{
    auto& table = skills.upgradesHandData._perkUpgradesData;
    table.clear();
    Setups::PerkUpgradeData one;
    // One affected house means one hand, so the HP lost by the first ordinary house comes from
    // that hand alone.
    one.PerkType = PerkType::affected_houses_count;
    one.PerkInitialValue = 1.0;
    table.push_back(one);
    OpenSkills();
    LoadBossCity();
    // The hand routine waits 0.1 s for every house before its target in city order.
    const auto houses = city->Houses();
    size_t place = 0;
    while (houses[place]->IsMain())
        ++place;
    HouseController* first = houses[place];
    const double hp = first->GetHP();
    const double scratch = GameBalance::GetSkillDamage(SKILLS::HAND) / 5.0;
    auto scratches = [&] { return std::lround((hp - first->GetHP()) / scratch); };
    SceneController::instance->InstantiateMultiplyHandsWithDelay();
    // A main house standing first in the city order makes place 1, and the hand then appears after
    // 0.1 s.
    const double shown = 0.1 * static_cast<double>(place);
    // Each pair is a step and the scratches expected after it. Counted from the hand's appearance
    // the checks fall at 0.3, 0.5, 1.9, 2.2 and 4.2 s. Scratches at 0.4, 0.8, 1.2, 1.6 and 2.0 s
    // give 0, 1, 4, 5 and again 5.
    const std::pair<double, long> timeline[] = {{shown + 0.3, 0}, {0.2, 1}, {1.4, 4}, {0.3, 5}, {2.0, 5}};
    double t = 0.0;
    for (auto [step, expected] : timeline)
    {
        app().Step(step);
        t += step;
        EXPECT_EQ(scratches(), expected) << "at " << t << " s";
    }
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<SkillHandController>(true).size(), 1u);
    // This brings the hand's age from 4.2 to 5.1 s, just past its 5 s of life.
    app().Step(0.9);
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<SkillHandController>(true).size(), 0u) << "gone at 5 s";
}

TEST_F(SkillAndBoosterReactionsTest, TheFogTouchesAHouseAgainAndAgainButNotWhileTheCityChanges)
{
    OpenSkills();
    LoadBossCity();
    HouseController* house = nullptr;
    for (HouseController* candidate : city->Houses())
        if (!candidate->IsMain() && !house)
            house = candidate;
    ASSERT_NE(house, nullptr);
    ASSERT_GT(GameBalance::GetSkillDamage(SKILLS::FOG), 0.0);
    SceneController::instance->InstantiateSkillFog();
    auto* fog = app().scenes().activeScene()->FindComponent<SkillFogController>();
    ASSERT_NE(fog, nullptr);
    // Held over the house.
    Engine::Tweens::Kill(fog->transform());
    fog->transform().SetPosition(house->transform().position());
    const double hp = house->GetHP();
    app().Step(1.6);
    const double hit = GameBalance::GetSkillDamage(SKILLS::FOG);
    // In 1.6 s a touch every 0.5 s gives at least three hits; the bound leaves room for one more
    // at the start.
    EXPECT_GE(std::lround((hp - house->GetHP()) / hit), 3) << "the trigger re-enters every half second";
    // The counter shows that the fog goes on sending its wave message while the city changes, so
    // the unchanged HP means the damage is held back and not that the fog has stopped.
    KeyCounter waves(Keys::ON_WAVE_DAMAGE);
    SceneController::instance->SetIsCityChangingAvailable(true);
    const double frozen = house->GetHP();
    app().Step(1.1);
    EXPECT_DOUBLE_EQ(house->GetHP(), frozen);
    EXPECT_GT(waves.count, 0);
}

TEST_F(SkillAndBoosterReactionsTest, AMandalaHiddenWhileFadingToHalfFadesToHalfThenOutAndStops)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& object = scene.CreateObject("Mandala");
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite("mandala");
        // The sprite starts fully transparent, so the opacity measured after Show comes from the
        // fade-in.
        sprite.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        object.AddComponent<Mandala>();
    });
    auto* mandala = app().scenes().activeScene()->FindComponent<Mandala>();
    ASSERT_NE(mandala, nullptr);
    mandala->Show();
    app().Step(1.05);
    EXPECT_NEAR(mandala->spriteRenderer()->color().a, 1.0f, 0.02f);
    app().Step(0.5);
    // Hide comes 1.55 s after Show, in the middle of the fade from full to half. That fade must
    // reach 0.5 before the fade to nothing begins, so hiding does not cut it off.
    mandala->Hide();
    app().Step(0.5);
    EXPECT_NEAR(mandala->spriteRenderer()->color().a, 0.5f, 0.02f) << "the fade to half runs on";
    app().Step(1.0);
    EXPECT_NEAR(mandala->spriteRenderer()->color().a, 0.0f, 0.02f) << "then out";
    // Three more seconds would reveal a pulse that had started again after the fade-out.
    app().Step(3.0);
    EXPECT_NEAR(mandala->spriteRenderer()->color().a, 0.0f, 0.02f) << "and it stays out";
    // Hiding ends the fading but not the turning: the angle still grows by one degree in the next
    // second.
    const float turned = mandala->transform().localRotationZ();
    app().Step(1.0);
    EXPECT_NEAR(mandala->transform().localRotationZ() - turned, 1.0f, 0.05f) << "one degree a second";
}
} // namespace
