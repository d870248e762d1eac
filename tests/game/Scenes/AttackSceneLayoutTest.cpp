// The attack scene's composition on a reference phone and a tall one, for every city layout: the HUD on top, the
// spirit at the bottom, the city filling the band between them, and nothing of the HUD, the moon or the spirit
// covering a house or each other; the booster and skill panels beside them likewise.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "../Scripts/City/AttackSceneFixture.h"
#include "Engine/Backends.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/RectTransform.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Entities/BlackVehicle.h"
#include "Scripts/Entities/ShamanController.h"
#include "Scripts/Entities/ShamanSpawner.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "Templates/CityLifeTemplates.h"

namespace
{
/// A rectangle in screen pixels, y growing upwards.
struct Box
{
    std::string name;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    // The comparisons are strict, so boxes that merely share an edge don't overlap: 0..100 and
    // 100..200 are clear of each other, while 0..101 and 100..200 collide if their heights overlap
    // too.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Failure messages print boxes through this, for example "moon [500..620 x 900..1020]", so a
// failed check shows at once which elements met and where.
std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << b.name << " [" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}

// Projects two opposite corners, at depth 0, through the main camera, which must exist. Taking the
// minimum and maximum keeps x0 <= x1 and y0 <= y1 whichever way the corners come out, and Overlaps
// relies on that order.
Box WorldBox(const std::string& name, const Engine::Rect& world)
{
    const Engine::Camera& camera = *Engine::Camera::main();
    const Engine::Vector3 a = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
    const Engine::Vector3 b = camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0.0f});
    return {name, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Corners 0 and 2 lie diagonally opposite, which is enough for an element that isn't rotated. The
// object must carry a RectTransform, since the result of the lookup is used without a check. The
// box takes the object's own name.
Box UiBox(const Engine::GameObject& object)
{
    const auto* rect = object.GetComponent<Engine::Ui::RectTransform>();
    Engine::Vector3 corners[4];
    rect->GetLocalCorners(corners);
    const Engine::Vector2 a =
        Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {corners[0].x, corners[0].y});
    const Engine::Vector2 b =
        Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {corners[2].x, corners[2].y});
    return {object.name(), std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

struct ScreenSize
{
    int width;
    int height;
};

class AttackSceneLayoutTest : public GameTests::AttackSceneFixture, public ::testing::WithParamInterface<ScreenSize>
{
};

// Starts the attack once per city roster, turns everything on screen into pixel boxes and compares
// the boxes. The measuring comes first because later limits are built from earlier boxes: the HUD
// and the spirit define the band, and the houses define the city. An ASSERT that fails ends the
// run for the remaining cities as well, while an EXPECT lets them continue.
TEST_P(AttackSceneLayoutTest, EveryLayoutFillsTheBandBetweenHudAndSpirit)
{
    const ScreenSize screen = GetParam();
    // The backend of the wanted size is in place before the first attack starts, so each scene is
    // built and measured at that size.
    app().SetRenderBackend(std::make_unique<Engine::HeadlessBackend>(screen.width, screen.height));
    // A limit in pixels, the same for both screen sizes; it isn't scaled with the resolution.
    const float minHouseHeight = 110.0f;

    for (const auto& roster : Utils::CitiesUtils::Rosters())
    {
        const std::string layout = Engine::EnumName(roster.city);
        // All cities share one test body, so without this trace a failure wouldn't say which
        // layout it belongs to.
        SCOPED_TRACE(layout + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Fresh();
        CityController* city = &StartAttack(roster.city);
        Engine::Scene& scene = *attackScene;

        // The HUD along the top edge; the quick-upgrade button is measured as it is when shown.
        std::vector<Box> hud;
        for (const char* name : {"LevelProgressScrollbar", "Clock", "CounterMONEY", "CounterDREAMS",
                                 "CounterPREM_MONEY", "BtnSettings", "BtnPremShop", "BtnPlayerCustomization"})
        {
            Engine::GameObject* object = scene.Find(name);
            ASSERT_NE(object, nullptr) << name;
            // The shop button is hidden in the attack, but shares the corner with the settings button elsewhere.
            if (object->activeInHierarchy() || std::string_view(name) == "BtnPremShop")
                hud.push_back(UiBox(*object));
        }
        // The labels under the level bar's markers ("2m") keep clear of the clock and of each other.
        for (const char* name : {"Star1", "Star2", "Star3", "Prize"})
        {
            Engine::GameObject* marker = scene.Find(name);
            ASSERT_NE(marker, nullptr) << name;
            Engine::GameObject* label = marker->FindChild("Text");
            ASSERT_NE(label, nullptr) << name;
            Box box = UiBox(*label);
            // The four labels are all objects called "Text"; the marker's name is put in so that a
            // failure tells them apart.
            box.name = std::string(name) + " label";
            hud.push_back(box);
        }
        Engine::GameObject* quick = scene.Find("btnQuickUpgrade");
        Engine::GameObject* x2 = scene.Find("BtnX2");
        ASSERT_NE(quick, nullptr);
        ASSERT_NE(x2, nullptr);
        quick->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // The buttons are kept out of the HUD list because that list defines the band's upper
        // edge. These two sit at the bottom of the screen and would drag that edge down with them.
        const std::vector<Box> buttons{UiBox(*quick), UiBox(*x2)};
        // The booster and skill panels, measured whether or not they are shown for this player.
        std::vector<Box> panels;
        for (const char* name : {"BoosterRAVEN", "BoosterMULTISHOTS", "BoosterEYE", "BtnCinema", "SkillFOG",
                                 "SkillSPOOKY_PARTY", "SkillHAND"})
        {
            Engine::GameObject* object = scene.Find(name);
            ASSERT_NE(object, nullptr) << name;
            panels.push_back(UiBox(*object));
        }

        Engine::GameObject* moonObject = nullptr;
        // The name alone doesn't decide: only a root object that also has a sprite counts, as its
        // bounds are what gets measured. If several matched, the last one would be taken.
        for (const auto& root : scene.rootObjects())
            if (root->name() == "Moon" && root->GetComponent<Engine::SpriteRenderer>())
                moonObject = root.get();
        Engine::GameObject* spiritObject = scene.Find("Player");
        ASSERT_NE(moonObject, nullptr);
        ASSERT_NE(spiritObject, nullptr);
        const Box moon = WorldBox("moon", moonObject->GetComponent<Engine::SpriteRenderer>()->bounds());
        const auto* skeleton = spiritObject->GetComponentInChildren<Engine::SkeletonView>();
        ASSERT_NE(skeleton, nullptr);
        const Box spirit = WorldBox("spirit", skeleton->bounds());

        std::vector<Box> houses;
        for (HouseController* house : city->Houses())
        {
            const auto* sprite = house->GetComponent<Engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            houses.push_back(WorldBox(house->gameObject().name(), sprite->bounds()));
        }
        // A house that was never built would otherwise go unnoticed, since the checks below only
        // look at the houses that exist.
        ASSERT_EQ(houses.size(), roster.houses.size());

        // The box starts inside out so that the first house replaces every edge: with a house at
        // 100..200, min(1e9, 100) gives 100 and max(-1e9, 200) gives 200. Later houses can only
        // widen it.
        Box cityBox{"city", 1e9f, 1e9f, -1e9f, -1e9f};
        for (const Box& house : houses)
        {
            EXPECT_GE(house.height(), minHouseHeight) << house;
            cityBox = {"city", std::min(cityBox.x0, house.x0), std::min(cityBox.y0, house.y0),
                       std::max(cityBox.x1, house.x1), std::max(cityBox.y1, house.y1)};
        }
        // With y growing upwards, an element's lower edge is y0, and the lowest of these closes
        // the band from above. Starting at 1280, a clock ending at 1200 and a label ending at 1130
        // leave 1130.
        float hudBottom = static_cast<float>(screen.height);
        for (const Box& element : hud)
            hudBottom = std::min(hudBottom, element.y0);

        // The city sits inside the band, centred in it, and spreads across the screen.
        EXPECT_GE(cityBox.x0, 0.0f) << cityBox;
        EXPECT_LE(cityBox.x1, static_cast<float>(screen.width)) << cityBox;
        EXPECT_LE(cityBox.y1, hudBottom) << cityBox;
        EXPECT_GE(cityBox.y0, spirit.y1) << cityBox << " " << spirit;
        // The city's middle may be off the band's middle by a twentieth of the band's height. With
        // the spirit's top at 300 and the HUD's bottom at 1100, the band is 800 high, its middle
        // lies at 700, and the city's middle must fall within 660..740.
        const float band = hudBottom - spirit.y1;
        const float offCentre = (cityBox.y0 + cityBox.y1) * 0.5f - (hudBottom + spirit.y1) * 0.5f;
        EXPECT_LE(std::abs(offCentre), band * 0.05f) << cityBox << " band " << spirit.y1 << ".." << hudBottom;
        // One or two houses can't be expected to span the screen, so they are exempt. From three
        // on, the city needs 432 of 720 pixels or 648 of 1080.
        if (houses.size() >= 3)
        {
            EXPECT_GE(cityBox.width(), 0.6f * static_cast<float>(screen.width)) << cityBox;
        }

        // The spirit stands at the bottom, inside the screen and beside the bottom buttons.
        EXPECT_GE(spirit.y0, 0.0f) << spirit;
        // The limit is 384 pixels on the 1280 high screen and 702 on the 2340 high one.
        EXPECT_LT(spirit.y1, static_cast<float>(screen.height) * 0.3f) << spirit;
        for (const Box& button : buttons)
            EXPECT_FALSE(spirit.Overlaps(button)) << spirit << " " << button;

        // The street below the front row: the vans where they stand drive in front of the houses' feet, clear of
        // the spirit, the bottom buttons and the panels, inside the screen.
        auto* vehicles = scene.FindComponent<VehicleController>();
        ASSERT_NE(vehicles, nullptr);
        for (Vehicle* van :
             {static_cast<Vehicle*>(vehicles->GetWhiteVehicle()), static_cast<Vehicle*>(vehicles->GetBlackVehicle())})
        {
            ASSERT_NE(van, nullptr);
            // Remembered because the van is moved by hand below, and put back afterwards so that
            // the later steps find the scene as it was.
            const Engine::Vector3 waiting = van->transform().position();
            for (Engine::GameObject* point : {van->TargetPointWhiteVehicle(), van->EndPoint()})
            {
                ASSERT_NE(point, nullptr);
                // Placing the van straight onto each stop makes its bounds measurable at once,
                // without running the game until it drives there.
                van->transform().SetPosition(point->transform().position());
                const Box box =
                    WorldBox(van->gameObject().name(), van->GetComponent<Engine::SpriteRenderer>()->bounds());
                EXPECT_LE(box.x1, static_cast<float>(screen.width)) << box;
                // The van's middle is compared, not its top, so its upper half may cover the
                // houses' feet. A van at 200..300 has its middle at 250 and passes as long as the
                // lowest house edge is at 250 or above.
                EXPECT_LE((box.y0 + box.y1) * 0.5f, cityBox.y0)
                    << box << " on the street below the front row " << cityBox;
                EXPECT_FALSE(box.Overlaps(spirit)) << box << " " << spirit;
                for (const Box& button : buttons)
                    EXPECT_FALSE(box.Overlaps(button)) << box << " " << button;
                for (const Box& panel : panels)
                    EXPECT_FALSE(box.Overlaps(panel)) << box << " " << panel;
            }
            van->transform().SetPosition(waiting);
        }
        // A dream's picture over any house stays inside the screen and below the HUD.
        for (HouseController* house : city->Houses())
        {
            const Engine::Vector3 at = house->transform().position();
            // The picture is computed, not spawned: a rectangle 1.2 wide and 1.0 high in world
            // units, centred over the house at DreamHeight above its position. A change to the
            // dream's real size has to be repeated here.
            const Box picture = WorldBox(
                "dream over " + house->gameObject().name(),
                Engine::Rect{at.x - 0.6f, at.y + Templates::CityLifeTemplates::DreamHeight - 0.5f, 1.2f, 1.0f});
            EXPECT_GE(picture.x0, 0.0f) << picture;
            EXPECT_LE(picture.x1, static_cast<float>(screen.width)) << picture;
            EXPECT_LE(picture.y1, hudBottom) << picture;
        }

        // A copy, so that the moon and the shamans can join the list without changing what counts
        // as the HUD.
        std::vector<Box> overlays = hud;
        overlays.push_back(moon);
        // The shamans of the later levels stand where the spawner puts them, in their chanting pose.
        auto* spawner = scene.FindComponent<Entities::ShamanSpawner>();
        ASSERT_NE(spawner, nullptr);
        for (bool left : {true, false})
        {
            Engine::GameObject& shaman =
                Engine::Instantiate(Entities::ShamanController::MakeTemplate(),
                                    left ? spawner->LeftSpawnPoint() : spawner->RightSpawnPoint(), nullptr);
            auto* view = shaman.GetComponent<Engine::SkeletonView>();
            ASSERT_NE(view, nullptr);
            view->SetAnimation(0, Entities::ShamanController::ATTACK, true);
            // Advancing by zero applies the animation just set without letting time pass, so the
            // bounds belong to the start of the attack animation and not to the pose the template
            // came with.
            view->Advance(0.0f);
            const Box box = WorldBox(left ? "left shaman" : "right shaman", view->bounds());
            EXPECT_GE(box.x0, 0.0f) << box;
            EXPECT_LE(box.x1, static_cast<float>(screen.width)) << box;
            for (const Box& button : buttons)
                EXPECT_FALSE(box.Overlaps(button)) << box << " " << button;
            // The box is a plain copy of the numbers and stays valid after the shaman is
            // destroyed. Keeping both boxes also lets the loop below compare the left shaman with
            // the right one.
            overlays.push_back(box);
            Engine::Destroy(&shaman);
        }
        for (size_t i = 0; i < overlays.size(); ++i)
        {
            EXPECT_FALSE(overlays[i].Overlaps(spirit)) << overlays[i];
            for (const Box& house : houses)
                EXPECT_FALSE(overlays[i].Overlaps(house)) << overlays[i] << " " << house;
            // Starting at i + 1 visits each pair once and never compares a box with itself, which
            // would always count as an overlap. Four boxes give six comparisons.
            for (size_t j = i + 1; j < overlays.size(); ++j)
                EXPECT_FALSE(overlays[i].Overlaps(overlays[j])) << overlays[i] << " " << overlays[j];
        }
        for (const Box& button : buttons)
            for (const Box& house : houses)
                EXPECT_FALSE(button.Overlaps(house)) << button << " " << house;
        // The panels come last because they are compared with everything gathered so far: spirit,
        // houses, HUD, moon, shamans, buttons, and finally each other.
        for (size_t i = 0; i < panels.size(); ++i)
        {
            const Box& panel = panels[i];
            EXPECT_GE(panel.x0, 0.0f) << panel;
            EXPECT_LE(panel.x1, static_cast<float>(screen.width)) << panel;
            EXPECT_GE(panel.y0, 0.0f) << panel;
            EXPECT_FALSE(panel.Overlaps(spirit)) << panel << " " << spirit;
            for (const Box& house : houses)
                EXPECT_FALSE(panel.Overlaps(house)) << panel << " " << house;
            for (const Box& other : overlays)
                EXPECT_FALSE(panel.Overlaps(other)) << panel << " " << other;
            for (const Box& button : buttons)
                EXPECT_FALSE(panel.Overlaps(button)) << panel << " " << button;
            for (size_t j = i + 1; j < panels.size(); ++j)
                EXPECT_FALSE(panel.Overlaps(panels[j])) << panel << " " << panels[j];
        }
    }
}

// The second lambda turns the parameter into the test's name, such as "720x1280". GoogleTest
// accepts only letters, digits and underscores there, so the separator has to be a letter.
INSTANTIATE_TEST_SUITE_P(Phones, AttackSceneLayoutTest,
                         ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2340}), [](const auto& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });
} // namespace
