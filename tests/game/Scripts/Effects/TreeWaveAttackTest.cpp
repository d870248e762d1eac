/*
 * Tests the tree's wave from two sides. The TreeWaveAttack tests start the attack directly on a
 * row of 16 houses and count those below 100 HP as time passes. The TerribleTree tests build a
 * tree, record in `waves` what it reports through OnEmitWave, and set it off by an animation
 * event, by direct EmitWave calls or by its cooldown. Their listener stores the values without
 * starting an attack, so these tests look at the tree's output and not at damage.
 */
#include "Scripts/Effects/TreeWaveAttack.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "Engine/SkeletonView.h"
#include "Scripts/Entities/TerribleTree.h"
#include "Scripts/GameBalance.h"

namespace
{
using Effects::TreeWaveAttack;
using Entities::TerribleTree;
using Utils::CitiesUtils;

class TreeWaveAttackTest : public GameTests::EffectsFixture
{
protected:
    /// 16 houses in a row, house i at distance i + 1 from the origin.
    void BuildRow()
    {
        // Distance grows with the index, so the nearest-first order of the wave equals the index
        // order, and a reach of 12.5 covers houses 0 to 11.
        std::vector<Engine::Vector3> positions;
        for (int i = 0; i < 16; ++i)
            positions.push_back({static_cast<float>(i + 1), 0.0f, 0.0f});
        BuildCity(CITIES::CITY_2_2, 100.0, positions);
    }
    int HitCount() const
    {
        // All houses start at 100 HP, so a lower value marks a hit; a house hit twice still counts
        // once.
        int hit = 0;
        for (auto* house : city->Houses())
            hit += house->GetHP() < 100.0 ? 1 : 0;
        return hit;
    }
    Engine::Behaviour& Host() const { return *city; }
};

TEST_F(TreeWaveAttackTest, HitsTheNearestHousesStepByStepWithinTheMaximumDistance)
{
    BuildRow();
    // Houses at 13 to 16 are beyond the reach: 12 in range, 5 per step.
    ASSERT_TRUE(TreeWaveAttack::WaveAttack(Host(), city, {0.0f, 0.0f, 0.0f}, 1.0f, 10.0, 12.5f, 5));
    // The first step lands during the call, before time passes. The counts then run 5, 10, 12, as
    // the third step finds just 2 houses left in range.
    EXPECT_EQ(HitCount(), 5);
    EXPECT_DOUBLE_EQ(House(4).GetHP(), 90.0);
    EXPECT_EQ(CitiesUtils::AttackedHouse(), House(4).GetHouseType()) << "each house hit is selected in turn";
    // 0.9 s stays short of the 1 s step, and 0.2 s more crosses it.
    app().Step(0.9);
    EXPECT_EQ(HitCount(), 5);
    app().Step(0.2);
    EXPECT_EQ(HitCount(), 10);
    app().Step(1.0);
    EXPECT_EQ(HitCount(), 12);
    app().Step(2.0);
    EXPECT_EQ(HitCount(), 12);
    // House 12 stands at 13, the first one beyond 12.5.
    EXPECT_DOUBLE_EQ(House(12).GetHP(), 100.0);
}

TEST_F(TreeWaveAttackTest, DeadHousesAreSkippedAndAHouseTheWaveDestroysIsNotSelected)
{
    BuildRow();
    House(0).GetBuilding()->SetHP(0.0);
    // 5 HP against a damage of 10, so this hit destroys the house.
    House(1).GetBuilding()->SetHP(5.0);
    CitiesUtils::SetAttackedHouse(House(3).GetHouseType());
    // Infinity lifts the distance limit, so whether a house is alive and how near it stands decide
    // the targets.
    TreeWaveAttack::WaveAttack(Host(), city, {0.0f, 0.0f, 0.0f}, 1.0f, 10.0, std::numeric_limits<float>::infinity(), 2);
    EXPECT_DOUBLE_EQ(House(0).GetHP(), 0.0);
    EXPECT_TRUE(House(1).IsDead());
    EXPECT_NE(CitiesUtils::AttackedHouse(), House(1).GetHouseType());
}

TEST_F(TreeWaveAttackTest, ACountBelowOneStartsNoWave)
{
    BuildRow();
    // The capture has to exist before the call, or the logged message would be missed.
    TestSupport::LogCapture log;
    EXPECT_FALSE(TreeWaveAttack::WaveAttack(Host(), city, {0.0f, 0.0f, 0.0f}, 1.0f, 10.0, 100.0f, 0));
    EXPECT_TRUE(log.Contains("Valid range: from 1"));
    app().Step(1.0);
    EXPECT_EQ(HitCount(), 0);
}

class TerribleTreeTest : public GameTests::EffectsFixture
{
protected:
    // Builds a one-house city and a tree whose waves are recorded. The listener is attached before
    // the frame runs, so a wave sent in that frame would be recorded too.
    TerribleTree& MakeTree()
    {
        BuildCity(CITIES::CITY_1_1, 100.0, {{0.0f, 0.0f, 0.0f}});
        auto& object = Engine::CreateObject("TerribleTree");
        object.transform().SetPosition({-3.0f, 2.8f, 0.0f});
        TerribleTree& tree = TerribleTree::Build(object, 70);
        tree.OnEmitWave += Engine::Delegate<void(Engine::Vector3, float, double, float)>(
            [this](Engine::Vector3 position, float step, double damage, float maxDistance) {
                waves.push_back({position, step, damage, maxDistance});
            });
        app().RunFrame();
        return tree;
    }
    struct Wave
    {
        Engine::Vector3 position;
        float step;
        double damage;
        float maxDistance;
    };
    std::vector<Wave> waves;
};

TEST_F(TerribleTreeTest, AnAttackEventSendsAWaveFromTheEmitterWithTheTreeDamage)
{
    TerribleTree& tree = MakeTree();
    auto* skeleton = tree.GetComponent<Engine::SkeletonView>();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_TRUE(skeleton->HasAnimation("attack"));
    // Played once without a loop, so its event comes a single time; 0.3 s of stepping passes the
    // event at 0.1 s.
    skeleton->SetAnimation(0, "attack", false);
    app().Step(0.3);
    ASSERT_EQ(waves.size(), 1u);
    const auto emitter = tree.gameObject().Find("WaveEmitter")->transform().position();
    EXPECT_FLOAT_EQ(waves[0].position.x, emitter.x);
    EXPECT_FLOAT_EQ(waves[0].position.y, emitter.y);
    EXPECT_FLOAT_EQ(waves[0].step, tree.WaveStepDuration());
    EXPECT_DOUBLE_EQ(waves[0].damage, GameBalance::GetTerribleTreeDamage());
    EXPECT_TRUE(std::isinf(waves[0].maxDistance));
    EXPECT_EQ(tree.ActiveWavesCount(), 1u);
}

TEST_F(TerribleTreeTest, QuickWavesGrowThePoolAndGoBackAfterTheirExpansion)
{
    TerribleTree& tree = MakeTree();
    // No time passes between the calls, so no earlier wave has finished and a copy has to be made
    // for each: 4 active, 4 created.
    for (int i = 0; i < 4; ++i)
        tree.EmitWave();
    EXPECT_EQ(tree.ActiveWavesCount(), 4u);
    EXPECT_EQ(tree.WavesCreated(), 4);
    app().Step(2.0);
    EXPECT_EQ(tree.ActiveWavesCount(), 0u);
    tree.EmitWave();
    EXPECT_EQ(tree.WavesCreated(), 4) << "a free copy is reused";
    EXPECT_EQ(waves.size(), 5u);
}

TEST_F(TerribleTreeTest, TheActiveBehaviourAttacksAfterEachCooldownAndThePassiveOneDoesNot)
{
    TerribleTree& tree = MakeTree();
    auto* skeleton = tree.GetComponent<Engine::SkeletonView>();
    tree.ResetBehaviour(true, false);
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle2");
    app().Step(1.15); // cooldown 1 s, then "attack" with its event at 0.1 s
    EXPECT_EQ(waves.size(), 1u);
    // Enough for one more cooldown and attack, too short for a third wave.
    app().Step(1.25);
    EXPECT_EQ(waves.size(), 2u);

    tree.ResetBehaviour(false, false);
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
    // The active behaviour would have attacked at least twice in 3 s, so an unchanged count shows
    // that the passive one starts none.
    app().Step(3.0);
    EXPECT_EQ(waves.size(), 2u);
    tree.PassiveBehaviour(true);
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle2");
}
} // namespace
