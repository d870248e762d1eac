// The trees around the home base: the growing circle takes the ones it reaches with their effect and remembers
// each under its key, a tree the circle already covers at the opening goes without one, and gone trees stay gone.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../PlayerMainLocation/HomeBaseFixture.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Entities/Tree.h"
#include "Scripts/SelfDestroy.h"

namespace
{
using GameTests::HomeBaseFixture;

// Opens the home base, lets the fog circle grow and compares the trees still in the scene with
// those the circle should have reached. ReachedBy works out the expected names from the fog's and
// the trees' bounds, Standing lists the names still present, and Effects counts the vanishing
// effects. Names are compared rather than pointers because taken trees leave the scene and the
// base is opened a second time. What lasts between visits is checked through the saved
// preferences.
class TreeTest : public HomeBaseFixture
{
protected:
    std::vector<Tree*> Trees() { return app().scenes().activeScene()->FindComponents<Tree>(); }
    int Effects()
    {
        int count = 0;
        // Other objects may carry the same self-destroying component, so the effects are told
        // apart by object name.
        for (auto* effect : app().scenes().activeScene()->FindComponents<Assets::Scripts::SelfDestroy>())
            count += effect->gameObject().name() == "TreeVanishing" ? 1 : 0;
        return count;
    }
    /// The names of the trees whose spot a circle of radius `scale` around the fog's centre overlaps.
    std::set<std::string> ReachedBy(float scale)
    {
        std::set<std::string> names;
        const auto centre = Fog().transform().position();
        // Dividing by the present scale gives the sprite's width at scale 1. With a width of 10 at
        // scale 2, a circle of scale 3 has a half width of 3 * 10 * 0.5 / 2 = 7.5.
        const float half = scale * Fog().Sprite()->bounds().width * 0.5f / Fog().transform().localScale().x;
        for (Tree* tree : Trees())
        {
            // The sprite sits on the tree's first child, so each tree needs at least one child
            // with a renderer.
            const Engine::Rect spot =
                tree->gameObject().children().front()->GetComponent<Engine::SpriteRenderer>()->bounds();
            // Compares the square around the circle with the sprite's rectangle; edges that just
            // touch count as reached.
            if (spot.xMin() <= centre.x + half && centre.x - half <= spot.xMax() && spot.yMin() <= centre.y + half &&
                centre.y - half <= spot.yMax())
                names.insert(tree->gameObject().name());
        }
        return names;
    }
    std::set<std::string> Standing()
    {
        std::set<std::string> names;
        for (Tree* tree : Trees())
            names.insert(tree->gameObject().name());
        return names;
    }
};

TEST_F(TreeTest, TheGrowingCircleTakesTheTreesItReachesWithTheirEffectAndTheyStayGone)
{
    OpenBase();
    const auto all = Standing();
    ASSERT_GE(all.size(), 6u);
    EXPECT_TRUE(ReachedBy(Fog().LevelCircle()[0]).empty()) << "the generator's circle reaches no tree";
    // Worked out before the circle grows, since ReachedBy only sees trees that are still standing.
    const auto reached = ReachedBy(Fog().LevelCircle()[1]);
    ASSERT_FALSE(reached.empty());
    ASSERT_LT(reached.size(), all.size()) << "some trees wait for wider circles";

    Fog().SetCircleLevel(1);
    app().RunFrame();
    ASSERT_TRUE(Fog().IsMoving());
    // The limit of 600 frames makes a circle that never stops fail at the next check instead of
    // hanging the run.
    for (int frame = 0; frame < 600 && Fog().IsMoving(); ++frame)
        app().RunFrame();
    ASSERT_FALSE(Fog().IsMoving());
    EXPECT_EQ(Effects(), static_cast<int>(reached.size())) << "one vanishing effect per tree reached";
    app().RunFrame();
    std::set<std::string> left = all;
    for (const auto& name : reached)
    {
        left.erase(name);
        // The key is spelled out here rather than built with HiddenKey, so a change to the saved
        // format makes the test fail.
        EXPECT_EQ(Engine::Preferences::GetInt(" hiden" + name), 1) << "the key begins with a space: " << name;
    }
    EXPECT_EQ(Standing(), left);
    for (const auto& name : left)
        EXPECT_FALSE(Engine::Preferences::HasKey(Tree::HiddenKey(name))) << name;

    // The next visit: the gone trees are gone from the start, without an effect.
    OpenMap(false, 0.0);
    GlobalMap::GlobalMapScene::Instance()->SetSceneVariantView(GlobalMap::SceneVariant::PlayerBase, {}, 0.0f, 0.0f,
                                                               true, {});
    app().RunFrame();
    EXPECT_EQ(Standing(), left);
    EXPECT_EQ(Effects(), 0);
}

TEST_F(TreeTest, ATreeTheCircleAlreadyCoversAtTheOpeningGoesAtOnceWithoutEffect)
{
    // Stored before the base opens, so the circle has its second growth from the start and does
    // not have to move there.
    store.SetLong(FogWar::CircleLevelKey, 2);
    OpenBase(true, 0.1);
    const auto standing = Standing();
    EXPECT_EQ(Effects(), 0);
    ASSERT_FALSE(standing.empty()) << "the farthest trees stand beyond the second growth";
    // Only standing trees are searched, so an empty result means that no covered tree was left
    // behind.
    EXPECT_TRUE(ReachedBy(Fog().LevelCircle()[2]).empty()) << "every tree the circle covers is gone";
    int gone = 0;
    // Gone trees can no longer be found in the scene, so they are looked up by name. A number
    // without a tree has no saved 1 and is passed over.
    for (int i = 1; i <= 30; ++i)
        if (Engine::Preferences::GetInt(Tree::HiddenKey("Tree_" + std::to_string(i))) == 1)
        {
            ++gone;
            EXPECT_FALSE(standing.contains("Tree_" + std::to_string(i)));
        }
    // Without at least one gone tree the loop above would have checked nothing.
    EXPECT_GT(gone, 0);
}
} // namespace
