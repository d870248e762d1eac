// Pictures of the meta screens at 720 x 1280, checked at a few points: the shop with a free row and a row
// counting down, the cinema after its free claim, and the hall with two creatures ready to scare.
#include <gtest/gtest.h>

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Clock.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "MetaSceneFixture.h"
#include "PictureFixture.h"
#include "Scenes/HallSceneBuilder.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Dialogs/CinemaDialog.h"
#include "Scripts/Dialogs/GetProfitDialog.h"
#include "Scripts/Dialogs/GuardianInfoDialog.h"
#include "Scripts/Dialogs/PremShopDialog.h"
#include "Scripts/Hall/CreatureFearsCollector.h"
#include "Scripts/Hall/CreaturesController.h"
#include "Scripts/Shop/SemiFreeShopItemView.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"

namespace
{
using Engine::Color;

// Draws the meta screens and tests them by the colour of chosen points or areas, along with the
// text and state of their widgets. Each test prepares the saved progress, loads its scene, steps
// frames until the opening animations have run and calls Shoot; the colour probes come after that.
// The colour limits are loose, so a check tells gold from white or green from blue without fixing
// the exact shade.
class MetaScreensScreenshotTest : public GameTests::PictureFixture<GameTests::MetaSceneFixture>
{
protected:
    // A fatal failure in the base SetUp returns only from that function. The macro makes this one
    // stop as well, so frames is not created on an application that failed to set up.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PictureFixture::SetUp());
        frames.emplace(app());
    }
    // The upper limit on blue is what keeps white out: (1.0, 0.8, 0.2) passes, (1.0, 1.0, 1.0)
    // does not.
    static bool Gold(Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.5f; }
};

TEST_F(MetaScreensScreenshotTest, TheShopShowsAFreeRowWithItsDotAndARowCountingDown)
{
    for (int i = 0; i < 5; ++i)
        Utils::CitiesUtils::IncreaseCountDestroyedCity();
    // The bundle was taken free an hour ago and is waiting for its video.
    store.SetLong(BoostersManager::BundleExecutionTimeEntry,
                  Engine::Clock::UtcNowTicks() - 3600 * Engine::TicksPerSecond);
    store.SetLong("shop_item_state_8", 2);
    LoadMeta();
    container().ShowPremShopDialog();
    frames->Step(1.0);
    Shoot("shop");
    auto items =
        Dialogs::PremShopDialog::Instance()->gameObject().GetComponentsInChildren<Shop::SemiFreeShopItemView>();
    // Exactly two rows must be found before they are indexed; the first is the pack, the second
    // the bundle.
    ASSERT_EQ(items.size(), 2u);
    Shop::SemiFreeShopItemView& pack = *items[0];
    Shop::SemiFreeShopItemView& bundle = *items[1];
    EXPECT_TRUE(pack._notifier->activeInHierarchy());
    const Color dot = At(*pack._notifier);
    EXPECT_GT(dot.r, 0.85f);
    EXPECT_LT(dot.g, 0.4f) << "the red dot on the free row";
    // Text is searched over its whole area, because a single point could fall between the letters.
    EXPECT_TRUE(Any(pack._priceText->gameObject(), Light)) << "FREE is written on the button";
    const Color icon = At(pack._image->gameObject(), {0.0f, 20.0f});
    EXPECT_GT(icon.r, 0.8f) << "the coins";
    EXPECT_GE(pack._priceText->fontSize(), 34.0f);
    EXPECT_TRUE(Any(bundle._timer->gameObject(), Gold)) << "the bundle's countdown is drawn";
    // Only this part of the time is compared, since the later digits go on changing while frames
    // run. The full text is printed on failure.
    EXPECT_NE(bundle._timer->Text().text().find("10:"), std::string::npos) << bundle._timer->Text().text();
}

TEST_F(MetaScreensScreenshotTest, TheCinemaAfterItsFreeClaimGreysTheTakenStepAndCountsDown)
{
    LoadMeta();
    Dialogs::CinemaDialog* dialog = container().ShowCinemaDialog(nullptr);
    frames->Step(0.3);
    // The claim is made after the dialog has had 0.3 s to open, and the picture is taken 1.5 s
    // later, when the step has had time to change its look.
    dialog->_x1Free.ClaimButton()->Click();
    frames->Step(1.5);
    Shoot("cinema");
    // Both steps are read at the same offset from the centre of their backgrounds, so the two
    // colours differ by state and not by place. The sum of the channels serves as brightness.
    const Color taken = At(dialog->_x1Free._background->gameObject(), {-280.0f, 40.0f});
    const Color offered = At(dialog->_x1Ad._background->gameObject(), {-280.0f, 40.0f});
    EXPECT_LT(taken.r + taken.g + taken.b, offered.r + offered.g + offered.b) << "the taken step is greyed";
    EXPECT_TRUE(dialog->_x1Ad.ClaimButton()->interactable());
    EXPECT_TRUE(Any(dialog->_timer->gameObject(), Gold)) << "the countdown on top";
    // After about a second and a half a full day's countdown has just dropped below 24 hours, so
    // it begins with 23:59.
    EXPECT_NE(dialog->_timer->Text().text().find("23:59"), std::string::npos) << dialog->_timer->Text().text();
    for (int i = 0; i < Dialogs::CinemaDialog::BonusesCount; ++i)
        EXPECT_GE(dialog->Step(i)->_background->GetComponent<Engine::Ui::RectTransform>()->rect().height, 100.0f);
}

TEST_F(MetaScreensScreenshotTest, TheHallWithTwoCreaturesReadyToScare)
{
    Utils::CreaturesUtils::CatchCreature(CREATURES::DRAGON);
    Utils::CreaturesUtils::CatchCreature(CREATURES::UNICORN);
    // Time passes after the catches, so that it counts for both creatures, and before the hall is
    // built, so that the hall opens with its countdown already over and reading SCARE.
    Advance(700);
    Engine::Scene& scene = LoadTestScene(
        [](Engine::Scene& s) {
            s.CreateObject("Context").AddComponent<AdsHelper>();
            Scenes::BuildHallScene(s);
        },
        "Hall");
    frames->Step(1.0);
    Shoot("hall");
    CreatureFearsCollector* hall = scene.FindComponent<CreatureFearsCollector>();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->_increaseSavingsCountdown->Text().text(), "SCARE");
    EXPECT_TRUE(Any(hall->_increaseSavingsCountdown->gameObject(), Gold)) << "SCARE is drawn";
    EXPECT_TRUE(Any(hall->_profitText->gameObject(), Light)) << "the profit on the collect button";
    const Color button = At(hall->_showProfitDialogButton->gameObject(), {-130.0f, -40.0f});
    EXPECT_GT(button.g, button.b) << "the green collect button above the menu";
    // Goes through every creature place in the scene, not only the two caught ones, so a place
    // wrongly showing a light body is noticed too.
    for (auto* place : scene.FindComponents<Hall::CreaturesController>())
    {
        // Reads slightly above the place's position, where the body is drawn, and not at its base
        // point.
        const Color body = AtWorld(place->transform().position() + Engine::Vector3{0.0f, 0.35f, 0.0f});
        // Green must exceed red by a margin of 0.1, so a grey or white body, whose channels are
        // about equal, does not pass as the dragon.
        if (place->Type() == CREATURES::DRAGON)
            EXPECT_GT(body.g, body.r + 0.1f) << "the green dragon";
        else if (place->Type() == CREATURES::UNICORN)
            EXPECT_TRUE(Light(body)) << "the white unicorn";
        else
            EXPECT_FALSE(Light(body)) << Engine::EnumName(place->Type()) << " is not caught";
    }
}

TEST_F(MetaScreensScreenshotTest, TheProfitDialogAndTheGuardianCardOverTheHall)
{
    Utils::CreaturesUtils::CatchCreature(CREATURES::DRAGON);
    Advance(600);
    Engine::Scene& scene = LoadTestScene(
        [](Engine::Scene& s) {
            s.CreateObject("Context").AddComponent<AdsHelper>();
            Scenes::BuildHallScene(s);
        },
        "Hall");
    frames->Step(0.5);
    CreatureFearsCollector* hall = scene.FindComponent<CreatureFearsCollector>();
    // The dialog is opened through the hall's own button, so the path from the click to the dialog
    // is tested along with the picture.
    hall->_showProfitDialogButton->Click();
    frames->Step(0.5);
    Shoot("hall_profit");
    Dialogs::GetProfitDialog* profit = hall->OpenProfitDialog();
    ASSERT_NE(profit, nullptr);
    EXPECT_TRUE(Any(profit->_potentialProfitText->gameObject(), Gold)) << "the profit in gold";
    EXPECT_TRUE(profit->_getX2ProfitButton->gameObject().activeInHierarchy());
    const Color get = At(profit->_getProfitButton->gameObject(), {-100.0f, -30.0f});
    EXPECT_GT(get.g, get.b) << "the green get button";
    // The profit dialog is closed and given a moment to go, so that it does not cover the guardian
    // card in the next picture.
    profit->Hide();
    frames->Step(0.2);

    Dialogs::GuardianInfoDialog* card = container().ShowGuardianInfoDialog();
    card->SetGuardian(CREATURES::DRAGON);
    // The name slides in, so the picture has to wait until it has reached the centre.
    frames->Step(0.6);
    Shoot("guardian");
    EXPECT_TRUE(Any(card->_guardianNameText->gameObject(), Light)) << "the name, slid to the centre";
    EXPECT_TRUE(Any(card->_profitText->gameObject(), Gold)) << "+840 in gold";
    // A point at the left edge, halfway up the 1280 rows, beside the card. The sum of its channels
    // can reach 3, so a value below 0.5 means a nearly black hall.
    const Color left = surface->ReadPixel(10, 640);
    EXPECT_LT(left.r + left.g + left.b, 0.5f) << "the shadow dims the hall";
}
} // namespace
