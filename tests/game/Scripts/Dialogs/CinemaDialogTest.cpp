// The cinema's booster ladder: its reset clock, the free claim credited at once (a scene load during the flight
// loses nothing), the video steps, the tutorial's re-offer and the map notifier's scan.
#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Camera.h"

#include "Engine/Clock.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "MetaSceneFixture.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Dialogs/CinemaDialog.h"
#include "Scripts/Dialogs/PremShopDialog.h"
#include "Scripts/GameTutorial/TutorialController.h"

namespace
{
using Dialogs::CinemaDialog;
using BoosterState = CinemaDialog::BoosterBonusView::BoosterState;

int64_t Owned(BoosterType type) { return BoosterEntity::BoosterCounter::GetCount(type); }

class CinemaDialogTest : public GameTests::MetaSceneFixture
{
protected:
    CinemaDialog& Open(bool withTutorial = false)
    {
        // The scene is loaded only if no dialog controller exists yet, so `withTutorial` has an
        // effect only on the call that loads it.
        if (!Dialogs::CanvasDialogsController::Instance())
            LoadMeta([withTutorial](Engine::Scene& s) {
                if (withTutorial)
                    s.CreateObject("Tutorial").AddComponent<GameTutorial::TutorialController>();
            });
        CinemaDialog* dialog = container().ShowCinemaDialog(nullptr);
        app().Step(0.3);
        return *dialog;
    }
    std::array<BoosterState, 5> States()
    {
        std::array<BoosterState, 5> states{};
        for (int i = 0; i < 5; ++i)
            states[i] = CinemaDialog::BoosterBonusView::ReadState(i);
        // Read from the stored states, not from the open dialog's views, so it also works with no
        // dialog open.
        return states;
    }
    // Writes the stored values directly, past the dialog's own logic. Call it before Open, which
    // may reset or change the ladder.
    void StoreStates(std::array<BoosterState, 5> states)
    {
        for (int i = 0; i < 5; ++i)
            store.SetLong("cinema_bonus_state_" + std::to_string(i), static_cast<int64_t>(states[i]));
    }
    // Single letters let a whole ladder be read as one row: {V, A, L, L, L} has its first step
    // taken, the second on offer and the rest locked.
    static constexpr BoosterState L = BoosterState::LOCKED;
    static constexpr BoosterState A = BoosterState::AVAILABLE;
    static constexpr BoosterState V = BoosterState::VIEWED;
};

TEST_F(CinemaDialogTest, AFreshInstallOffersTheFreeStepAndLocksTheRest)
{
    // Asked before the dialog opens, while no claim time has been stored.
    EXPECT_TRUE(CinemaDialog::IsAnyBonusesAvailable()) << "more than a day since time 0";
    CinemaDialog& dialog = Open();
    EXPECT_EQ(States(), (std::array{A, L, L, L, L}));
    EXPECT_TRUE(dialog._x1Free.ClaimButton()->interactable());
    EXPECT_FALSE(dialog._x1Ad.ClaimButton()->gameObject().activeSelf()) << "a locked step shows no button";
    EXPECT_EQ(dialog._x1Ad._background->color(), CinemaDialog::FadedBackgroundColor);
}

TEST_F(CinemaDialogTest, TheFreeClaimIsCreditedAtOnceAndSurvivesASceneLoadDuringTheFlight)
{
    Count(MessengerKeys::ON_CINEMA_BONUSES_STATE_CHANGED);
    CinemaDialog& dialog = Open();
    // Long enough for the scene change below to fall in the middle of the flight.
    dialog._flyDuration = 5.0f;
    const int64_t now = Engine::Clock::UtcNowTicks();
    dialog._x1Free.ClaimButton()->Click();
    // Checked straight after the click, with no frame in between, so the credit cannot depend on
    // the flight ending.
    for (BoosterType type : {BoosterType::RAVEN, BoosterType::EYE, BoosterType::MULTISHOTS})
        EXPECT_EQ(Owned(type), 1) << Engine::EnumName(type);
    EXPECT_EQ(States(), (std::array{V, A, L, L, L}));
    EXPECT_GE(CinemaDialog::LastExecutionTicks(), now);
    EXPECT_GE(counts[MessengerKeys::ON_CINEMA_BONUSES_STATE_CHANGED], 2);
    EXPECT_TRUE(dialog._timer->IsActive()) << "the 24 h countdown runs again";
    LoadTestScene([](Engine::Scene&) {}, "Elsewhere");
    // Six seconds outlast the five-second flight, so a second payment at its end would show up in
    // the count.
    app().Step(6.0);
    EXPECT_EQ(Owned(BoosterType::RAVEN), 1) << "neither lost nor paid twice";
}

// One way a video can go. An empty outcome sets none, for the case in which no video is available.
struct VideoCase
{
    const char* name;
    std::optional<Engine::AdOutcome> outcome;
    bool available;
    int64_t boosters;
    std::array<BoosterState, 5> after;
};

class CinemaVideoTest : public CinemaDialogTest, public ::testing::WithParamInterface<VideoCase>
{
};

TEST_P(CinemaVideoTest, AVideoStepPaysOnlyWhenTheVideoRewards)
{
    const VideoCase& c = GetParam();
    // A claim made just now keeps the daily reset from replacing the stored ladder when the dialog
    // opens.
    CinemaDialog::SetLastExecutionTicks(Engine::Clock::UtcNowTicks());
    StoreStates({V, A, L, L, L});
    CinemaDialog& dialog = Open();
    Engine::Ads::SetVideoAvailable(c.available);
    if (c.outcome)
        Engine::Ads::SetNextOutcome(*c.outcome);
    // The availability and the outcome must be set before this click, which is what asks for the
    // video.
    dialog._x1Ad.ClaimButton()->Click();
    FinishVideo();
    EXPECT_EQ(Owned(BoosterType::EYE), c.boosters);
    EXPECT_EQ(States(), c.after);
}

// Only the rewarded case pays two boosters and moves the ladder on, from {V, A, L, L, L} to {V, V,
// A, L, L}. The other two must leave it as stored, so the step can be tried again.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CinemaVideoTest,
    ::testing::Values(VideoCase{"Rewarded",
                                Engine::AdOutcome::Reward,
                                true,
                                2,
                                {BoosterState::VIEWED, BoosterState::VIEWED, BoosterState::AVAILABLE,
                                 BoosterState::LOCKED, BoosterState::LOCKED}},
                      VideoCase{"ClosedEarly",
                                Engine::AdOutcome::CloseEarly,
                                true,
                                0,
                                {BoosterState::VIEWED, BoosterState::AVAILABLE, BoosterState::LOCKED,
                                 BoosterState::LOCKED, BoosterState::LOCKED}},
                      VideoCase{"NoVideo",
                                std::nullopt,
                                false,
                                0,
                                {BoosterState::VIEWED, BoosterState::AVAILABLE, BoosterState::LOCKED,
                                 BoosterState::LOCKED, BoosterState::LOCKED}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(CinemaDialogTest, ExactlyADayAfterTheFreeClaimTheDialogResetsWhileTheNotifierStillReadsTheStates)
{
    CinemaDialog::SetLastExecutionTicks(Engine::Clock::UtcNowTicks() - CinemaDialog::TicksToResetProgress);
    // With every step taken, the notifier can say yes only by counting the day as over. Its no,
    // followed by a reset ladder on opening, shows that the two treat the exact limit differently.
    StoreStates({V, V, V, V, V});
    EXPECT_FALSE(CinemaDialog::IsAnyBonusesAvailable()) << "strictly more than a day for the notifier";
    Open();
    EXPECT_EQ(States(), (std::array{A, L, L, L, L}));
}

TEST_F(CinemaDialogTest, AClockSetBackReadsAsNowSoTheCountdownShowsAtMostADay)
{
    // Taken as it stands, a claim three days ahead would leave four days on the countdown. Opening
    // the dialog must bring the time back to now and keep the ladder, not reset it.
    CinemaDialog::SetLastExecutionTicks(Engine::Clock::UtcNowTicks() + 3 * CinemaDialog::TicksToResetProgress);
    StoreStates({V, A, L, L, L});
    CinemaDialog& dialog = Open();
    EXPECT_LE(CinemaDialog::LastExecutionTicks(), Engine::Clock::UtcNowTicks());
    EXPECT_LE(dialog._timer->TimeLeft(), CinemaDialog::TicksToResetProgress);
    EXPECT_EQ(States(), (std::array{V, A, L, L, L}));
}

TEST_F(CinemaDialogTest, DuringTheBoosterTutorialATakenFreeStepIsOfferedAgain)
{
    // With a claim made just now no daily reset is due, so only the tutorial can account for the
    // free step being offered again.
    CinemaDialog::SetLastExecutionTicks(Engine::Clock::UtcNowTicks());
    StoreStates({V, A, L, L, L});
    Open(true);
    EXPECT_EQ(CinemaDialog::BoosterBonusView::ReadState(0), A);
}

TEST_F(CinemaDialogTest, TheNotifierAnswersFromTheFirstStepNotTaken)
{
    // Rules out the day limit, so each answer below comes from the stored states alone.
    CinemaDialog::SetLastExecutionTicks(Engine::Clock::UtcNowTicks());
    struct Case
    {
        std::array<BoosterState, 5> states;
        bool available;
    };
    // The first step not yet taken decides. In {V, V, V, L, A} that is the locked fourth step, so
    // the answer is no although the fifth is available. With all five taken there is nothing to
    // offer.
    for (const Case& c : {Case{{V, A, L, L, L}, true}, Case{{V, V, V, L, A}, false}, Case{{V, V, V, V, V}, false},
                          Case{{A, L, L, L, L}, true}, Case{{L, A, A, A, A}, false}})
    {
        StoreStates(c.states);
        EXPECT_EQ(CinemaDialog::IsAnyBonusesAvailable(), c.available);
    }
    // Not a value of any known state. The later steps are still available from the last case, so
    // the notifier must stop at this one and not look past it.
    store.SetLong("cinema_bonus_state_0", 9);
    EXPECT_FALSE(CinemaDialog::IsAnyBonusesAvailable()) << "a damaged state reads LOCKED";
}

TEST_F(CinemaDialogTest, TheShopButtonClosesTheCinemaAndOpensTheShop)
{
    Count(MessengerKeys::ON_CINEMA_DIALOG_CLOSED);
    CinemaDialog& dialog = Open();
    dialog._toPremShopButton->Click();
    // The checks come after a full frame, so the cinema has closed and the shop has opened by
    // then.
    app().RunFrame();
    EXPECT_EQ(counts[MessengerKeys::ON_CINEMA_DIALOG_CLOSED], 1);
    EXPECT_NE(Dialogs::PremShopDialog::Instance(), nullptr);
}
} // namespace
