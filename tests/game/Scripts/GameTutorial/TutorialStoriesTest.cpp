// The story dialogs' pages and close, their mini-scenes on real time, and the first-taps hint.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Analytics.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "GameAppTest.h"
#include "MemoryDataService.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/Dialogs/DialogTutorHuman.h"
#include "Scripts/Dialogs/DialogTutorShaman.h"
#include "Scripts/Dialogs/DialogTutorSunrise.h"
#include "Scripts/Dialogs/DialogTutorTower.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TapsTutor.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorShamanPlayableView.h"
#include "Scripts/GameTutorial/TutorTowerPlayableView.h"
#include "TestGameState.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// Fixture with a scene that holds the dialogs canvas, a store in memory and two listeners that
// count the messages for a story hidden and a dialog closed. Tests open a story through the
// container, turn its pages with ChangeScene and move time by frames, then compare the counters,
// the time scale and the logged events.
class TutorialStoriesTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        Engine::Analytics::Reset();
        LoadTestScene([](Engine::Scene& scene) { Dialogs::AddDialogsCanvas(scene); });
        Messenger::AddListener(MessengerKeys::ON_TUTORIAL_DIALOG_HIDDEN,
                               Messenger::BroadcastHandler([this] { ++hidden; }));
        Messenger::AddListener(MessengerKeys::ON_DIALOG_CLOSED, Messenger::BroadcastHandler([this] { ++closed; }));
    }
    void TearDown() override
    {
        // Some tests leave a story open, and an open story holds the global time scale at 0.
        Engine::Time::SetTimeScale(1.0f);
        Engine::Analytics::Reset();
        GameAppTest::TearDown();
    }
    DialogsContainer& container() { return *Dialogs::CanvasDialogsController::DialogsContainer(); }
    // Calls the given show method, casts the result to D and runs one frame, so the caller gets
    // the dialog after its first frame. The result is null if nothing was opened or the dialog is
    // of another type.
    template <class D> D* Open(Dialog* (DialogsContainer::*show)())
    {
        D* dialog = dynamic_cast<D*>((container().*show)());
        app().RunFrame();
        return dialog;
    }
    template <class D> size_t Shown() { return app().scenes().activeScene()->FindComponents<D>().size(); }
    // Counts logged events whose name matches exactly; the log is cleared in SetUp, so the number
    // covers the current test alone.
    int Sent(const std::string& name) const
    {
        int n = 0;
        for (const auto& event : Engine::Analytics::Sent())
            n += event.name == name ? 1 : 0;
        return n;
    }

    // The store has to stay declared before state, which is built from it: members are constructed
    // in this order and destroyed in reverse.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    int hidden = 0;
    int closed = 0;
};

TEST_F(TutorialStoriesTest, EachStoryClosesOnItsLastPageWithOneAnnouncement)
{
    struct Case
    {
        const char* name;
        // Also the number of presses until the story closes: with 3 pages, two presses turn the
        // page and the third closes it.
        int pages;
        std::function<Dialog*(DialogsContainer&)> open;
        std::function<size_t()> count;
    };
    const Case cases[] = {
        {"sunrise", 1, [](DialogsContainer& c) { return c.ShowTutorSunriseDialog(); },
         [this] { return Shown<Dialogs::DialogTutorSunrise>(); }},
        {"towers", 3, [](DialogsContainer& c) { return c.ShowTutorTowersDialog(); },
         [this] { return Shown<Dialogs::DialogTutorTower>(); }},
        {"humans", 2, [](DialogsContainer& c) { return c.ShowTutorHumansDialog(); },
         [this] { return Shown<Dialogs::DialogTutorHuman>(); }},
        {"shamans", 2, [](DialogsContainer& c) { return c.ShowTutorShamansDialog(); },
         [this] { return Shown<Dialogs::DialogTutorShaman>(); }},
    };
    for (const auto& c : cases)
    {
        // The listeners add up over the whole test, so each story starts again from zero.
        hidden = closed = 0;
        Dialog* dialog = c.open(container());
        ASSERT_NE(dialog, nullptr) << c.name;
        app().RunFrame();
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << c.name << ": the game stands still";
        // The pointer is a plain Dialog, so the press tries the four story types in turn and calls
        // ChangeScene on the one that matches.
        auto press = [&] {
            if (auto* d = dynamic_cast<Dialogs::DialogTutorSunrise*>(dialog))
                d->ChangeScene();
            else if (auto* t = dynamic_cast<Dialogs::DialogTutorTower*>(dialog))
                t->ChangeScene();
            else if (auto* h = dynamic_cast<Dialogs::DialogTutorHuman*>(dialog))
                h->ChangeScene();
            else if (auto* s = dynamic_cast<Dialogs::DialogTutorShaman*>(dialog))
                s->ChangeScene();
        };
        // Covers the presses that only turn a page: two for the towers, none for the one-page
        // sunrise, whose first press already closes it.
        for (int page = 1; page < c.pages; ++page)
        {
            press();
            // Frames still run while the time scale is 0, so a story that closed too early would
            // show up in the count below.
            app().Step(0.2);
            EXPECT_EQ(c.count(), 1u) << c.name << " page " << page;
            EXPECT_EQ(hidden, 0) << c.name;
        }
        press();
        press(); // a second press in the same frame closes nothing more
        EXPECT_EQ(hidden, 1) << c.name;
        // Read before the next frame, so the press itself has to give the time scale back.
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << c.name;
        // The dialog is gone from the scene only after this frame, so the pointer must not be
        // pressed from here on.
        app().RunFrame();
        EXPECT_EQ(c.count(), 0u) << c.name;
        EXPECT_EQ(closed, 0) << c.name << ": destroyed directly, not hidden";
    }
}

TEST_F(TutorialStoriesTest, TheTowersCastleCycleLastsFiveAndAHalfSecondsAndEndsAtThreeQuarters)
{
    auto* dialog = Open<Dialogs::DialogTutorTower>(&DialogsContainer::ShowTutorTowersDialog);
    ASSERT_NE(dialog, nullptr);
    dialog->ChangeScene();
    // The castle times below are counted from this press, as the loop belongs to the page it
    // opens.
    dialog->ChangeScene(); // page 3: the castle loop
    auto* view = dialog->_playableViewController.Get();
    ASSERT_NE(view, nullptr);
    Engine::Ui::Image* castle = view->castleHP.Get();
    ASSERT_NE(castle, nullptr);
    EXPECT_TRUE(castle->gameObject().parent()->activeSelf()) << "the castle's bar is shown";
    // At 2.25 s the bar is still full and the hand is showing, so no hit has counted yet.
    app().Step(2.25);
    EXPECT_FLOAT_EQ(castle->fillAmount(), 1.0f);
    EXPECT_TRUE(view->castleHand.Get()->activeSelf());
    // The steps add up: 2.25 + 2.5 = 4.75 s. By then the five hits have taken 0.25 off the bar,
    // 0.05 each on average.
    app().Step(2.5); // 4.75 s: five hits
    EXPECT_NEAR(castle->fillAmount(), 0.75f, 1e-4f);
    EXPECT_FALSE(view->castleHand.Get()->activeSelf());
    app().Step(0.55); // 5.3 s: still the same cycle
    EXPECT_NEAR(castle->fillAmount(), 0.75f, 1e-4f);
    // 5.3 + 0.2 = 5.5 s, one full cycle. The bar jumps from 0.75 back to 1, which pins the cycle's
    // length between 5.3 and 5.5 s.
    app().Step(0.2); // 5.5 s: the next cycle began
    EXPECT_FLOAT_EQ(castle->fillAmount(), 1.0f);
}

TEST_F(TutorialStoriesTest, TheShamansBarStepsDownByATwelfth)
{
    auto* dialog = Open<Dialogs::DialogTutorShaman>(&DialogsContainer::ShowTutorShamansDialog);
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->_playableViewController.Get();
    ASSERT_NE(view, nullptr);
    // Read before ChangeScene, when only the single frame inside Open has run.
    EXPECT_EQ(view->_timer.Get()->text(), "05:49") << "the clock runs in the first frame";
    dialog->ChangeScene();
    Engine::Ui::Image* bar = view->healthBar.Get();
    ASSERT_NE(bar, nullptr);
    // Every 0.5 s of real time one twelfth less, from 11/12 down to 4/12, then over again.
    std::vector<int> twelfths{static_cast<int>(std::lround(bar->fillAmount() * 12.0f))};
    // The list is complete at nine values, the first one and eight changes, which take about 4 s
    // at 0.5 s each. The limit of 300 frames, 5 s at 60 frames a second, ends the loop if the bar
    // stops moving.
    for (int frame = 0; frame < 5 * 60 && twelfths.size() < 9; ++frame)
    {
        app().RunFrame();
        // Rounding to whole twelfths absorbs float error: a fill of 0.9167 gives 11.0004 and so
        // 11. Frames that leave the value unchanged add nothing to the list.
        const int now = static_cast<int>(std::lround(bar->fillAmount() * 12.0f));
        if (now != twelfths.back())
            twelfths.push_back(now);
    }
    // The last 11 shows the wrap: after 4/12 the bar goes back to 11/12, not to full.
    EXPECT_EQ(twelfths, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 11}));
}

TEST_F(TutorialStoriesTest, FiveWaveContactsBeforeTheHintEndItForGood)
{
    // Builds a hint for one level with a hand of its own and returns a reference to the hand,
    // whose active state tells whether the hint was shown. The hand and the level are set before
    // the next frame runs.
    auto makeHint = [this](int level) {
        Engine::GameObject& object = app().scenes().activeScene()->CreateObject("TapsTutor");
        Engine::GameObject& hand = app().scenes().activeScene()->CreateObject("Hand");
        // The hand starts switched off, so finding it active later can only mean that something
        // showed it.
        hand.SetActive(false);
        auto& hint = object.AddComponent<GameTutorial::TapsTutor>();
        hint._tutorHand = &hand.AddComponent<GameTutorial::TutorHand>();
        hint._levelIndex = level;
        return Engine::Ref<Engine::GameObject>(&hand);
    };
    Engine::Ref<Engine::GameObject> hand = makeHint(1);
    app().Step(1.0);
    // All five contacts arrive within one frame, 1 s in and before the hint has shown itself.
    for (int i = 0; i < 5; ++i)
        Messenger::Broadcast(MessengerKeys::ON_WAVE_DAMAGE);
    // Waits well past the contacts, so a hint that was merely delayed would have appeared by now.
    app().Step(6.0);
    EXPECT_FALSE(hand.Get()->activeSelf()) << "the hand never shows";
    EXPECT_EQ(store.longs["tap_3"], 1);
    EXPECT_EQ(Sent("tutor_tap1_completed"), 1);
    EXPECT_EQ(Sent("tutor_tap1_show"), 0);

    // The second hint is for another level but shares the store, where the first one left its mark
    // under tap_3.
    Engine::Ref<Engine::GameObject> second = makeHint(2);
    app().Step(6.0);
    EXPECT_FALSE(second.Get()->activeSelf()) << "no later hint shows anything";
    // Counts cannot be negative, so a sum of 0 means that neither event was sent.
    EXPECT_EQ(Sent("tutor_tap2_started") + Sent("tutor_tap2_show"), 0);
}
} // namespace
