// The dialogs canvas of a scene: opening each kind from its template, the bus announcements and closing.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogPayload.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/ConfirmDialog.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Dialogs/ExitDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/MapLevelInfoDialog.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using namespace Dialogs;

// Runs each test in a fresh scene with a dialogs canvas and records the opened and closed
// announcements in order. The messenger and the canvas controller are reached through static
// calls, so their state outlasts a test unless it is reset.
class DialogsContainerTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        // Clears what an earlier test may have left before the base class and the new scene start
        // to use it.
        Messenger::ResetForTests();
        CanvasDialogsController::ResetForTests();
        HeadlessAppTest::SetUp();
        LoadTestScene([](Engine::Scene& scene) { AddDialogsCanvas(scene); });
        app().RunFrame(); // the canvas starts and initialises its container
        // Added after the canvas has started, so events holds only what the test itself causes.
        Messenger::AddListener(MessengerKeys::ON_DIALOG_OPENED,
                               Messenger::BroadcastHandler([this] { events.push_back("opened"); }));
        Messenger::AddListener(MessengerKeys::ON_DIALOG_CLOSED,
                               Messenger::BroadcastHandler([this] { events.push_back("closed"); }));
    }
    void TearDown() override
    {
        // The base class goes first, while the messenger and controller still have their state.
        // The resets then drop the handlers, which hold a pointer to this fixture.
        HeadlessAppTest::TearDown();
        Messenger::ResetForTests();
        CanvasDialogsController::ResetForTests();
    }
    // Looks the container up on each call instead of keeping it. Without a live canvas the
    // controller throws, as the test of the vanished scene shows.
    DialogsContainer& container() { return *CanvasDialogsController::DialogsContainer(); }
    static void Press(Engine::GameObject& dialog, std::string_view button)
    {
        // Clicks directly, without pointer input. Some dialogs bind their buttons only in their
        // first frame, so for those a frame must run before this has an effect.
        DialogWidgets::FindButton(dialog, button)->Click();
    }

    std::vector<std::string> events;
};

TEST_F(DialogsContainerTest, OpeningAnnouncesBeforeTheFillInAndHidingDestroysAtTheEndOfTheFrame)
{
    // Three outcomes stay distinct: "unset" if the listener never ran, "no dialog" if it ran
    // before the copy was in the container, and an empty text if the copy was there but not yet
    // filled in.
    std::string headerSeenByListener = "unset";
    Messenger::AddListener(MessengerKeys::ON_DIALOG_OPENED, Messenger::BroadcastHandler([&] {
                               auto* dialog = container().gameObject().GetComponentInChildren<MessageDialog>();
                               headerSeenByListener = dialog ? dialog->header() : "no dialog";
                           }));
    MessageDialog* dialog = container().ShowMessageDialog("Locked", "Destroy more cities");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(headerSeenByListener, "");
    EXPECT_EQ(dialog->header(), "Locked");
    EXPECT_EQ(DialogWidgets::FindText(dialog->gameObject(), DialogWidgets::Message)->text(), "Destroy more cities");
    EXPECT_EQ(&dialog->gameObject().parent()->transform(), &container().transform());
    // Right after opening, the dialog does not report itself as visible, yet it already counts as
    // active because it is a child of the container.
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(container().HasActiveDialogs());

    // Starts as false, so it can become true only if the closing announcement comes while the
    // dialog is still a child.
    bool childWhenClosed = false;
    Messenger::AddListener(MessengerKeys::ON_DIALOG_CLOSED,
                           Messenger::BroadcastHandler([&] { childWhenClosed = container().HasActiveDialogs(); }));
    app().RunFrame(); // the close button is bound from the dialog's first frame
    Press(dialog->gameObject(), DialogWidgets::CloseButton);
    EXPECT_EQ(events, (std::vector<std::string>{"opened"})) << "the panel slides out first";
    // Goes just past the end of the slide; the extra 0.05 keeps the test from depending on an
    // exact hit. The step also completes the frame, after which the dialog is gone.
    app().Step(MessageDialog::MovingDuration + 0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_TRUE(childWhenClosed) << "still a child until the end of the frame";
    EXPECT_FALSE(container().HasActiveDialogs());
}

TEST_F(DialogsContainerTest, HideAllDialogsClosesEachOpenDialog)
{
    // With nothing open this must be silent: no closing announcement without a dialog.
    container().HideAllDialogs();
    EXPECT_TRUE(events.empty());
    container().ShowSettingsDialog();
    container().ShowPremShopDialog();
    // No frame runs before the check, so both closings are announced within this call, unlike the
    // message dialog, which slides out first.
    container().HideAllDialogs();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "opened", "closed", "closed"}));
}

TEST_F(DialogsContainerTest, AThrowingHiddenHandlerLeavesTheDialogAndSuppressesTheCloseAnnouncement)
{
    TestSupport::LogCapture log;
    NextLvlDialog* dialog = container().ShowNextLvlDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->AddHiddenHandler(DialogHiddenHandler([](Engine::GameObject&) { throw std::runtime_error("boom"); }));
    // Hide catches the handler's exception and logs it, so the caller sees nothing. What would
    // follow the handlers, the announcement and the destruction, does not happen.
    dialog->Hide();
    EXPECT_TRUE(log.Contains("<color=red>Hide exception</color>"));
    EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
    // Destruction takes effect at the end of a frame, so only after one does a surviving dialog
    // prove that none was requested.
    app().RunFrame();
    EXPECT_TRUE(container().HasActiveDialogs());
    EXPECT_TRUE(dialog->gameObject().activeSelf());
}

TEST_F(DialogsContainerTest, ParentsOfTheCopies)
{
    auto& elsewhere = Engine::CreateObject("Elsewhere");
    container().ShowMessageDialog("a", "b", &elsewhere);
    EXPECT_FALSE(container().HasActiveDialogs()) << "a dialog under another parent does not count";
    EXPECT_EQ(elsewhere.childCount(), 1u);

    // The copy lands in the container, where it is the only child because the message dialog went
    // under the other parent.
    container().ShowCinemaDialog(nullptr);
    EXPECT_EQ(container().gameObject().childCount(), 1u);
    Dialog* tutor = container().ShowTutorSunriseDialog();
    ASSERT_NE(tutor, nullptr);
    EXPECT_EQ(tutor->gameObject().parent(), &container().gameObject());
}

TEST_F(DialogsContainerTest, ButtonsOfTheDialogsDoWhatTheyPromise)
{
    int okRuns = 0;
    container().ShowConfirmDialog([&] { ++okRuns; }, "Sure?", "Really", "Yes");
    auto* confirm = container().gameObject().GetComponentInChildren<ConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(DialogWidgets::FindButtonLabel(confirm->gameObject(), DialogWidgets::OkButton)->text(), "Yes");
    // Works without a frame in between, unlike the exit dialog below. It runs the action but
    // leaves the dialog open, so the test has to hide it itself.
    Press(confirm->gameObject(), DialogWidgets::OkButton);
    EXPECT_EQ(okRuns, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened"})) << "the action decides what follows";
    confirm->Hide();
    // Lets the hidden dialog be destroyed before the next part, and the events are then cleared so
    // that its announcements are not mixed with later ones.
    app().RunFrame();
    events.clear();

    int claims = 0;
    GetPrizeDialog* prize = container().ShowGetPrizeDialog(PrizeType::NONE, [&] { ++claims; });
    ASSERT_NE(prize, nullptr);
    // The box opens only after this many taps, and the claim button needs the opened box.
    for (int tap = 0; tap < GetPrizeDialog::TapsToOpenBox; ++tap)
        prize->OnTapToPrize();
    app().Step(3.0); // the box opens and the claim button grows
    Press(prize->gameObject(), DialogWidgets::OkButton);
    EXPECT_EQ(claims, 1) << "the claim callbacks run on the click that closes the dialog";
    EXPECT_EQ(events.back(), "closed");

    container().ShowExitDialog();
    auto* exit = container().gameObject().GetComponentInChildren<ExitDialog>();
    ASSERT_NE(exit, nullptr);
    app().RunFrame(); // its buttons are bound from its first frame
    // Checked before the click, so that the quit request below can come only from the button.
    EXPECT_FALSE(app().quitRequested());
    Press(exit->gameObject(), DialogWidgets::OkButton);
    EXPECT_TRUE(app().quitRequested());
}

// A record from 1 to 3600 is shown as minutes and seconds: 95 is 1 * 60 + 35, so "01:35", and 3600
// stays "60:00" because there is no hours part. Zero, negative values and anything above 3600
// count as no record and give dashes with a leading space.
TEST_F(DialogsContainerTest, LevelCardRecordTexts)
{
    const std::pair<int64_t, const char*> cases[] = {{0, " --:--"}, {-5, " --:--"}, {3601, " --:--"},
                                                     {1, "00:01"},  {95, "01:35"},  {3600, "60:00"}};
    for (auto [raw, text] : cases)
        EXPECT_EQ(MapLevelInfoDialog::RecordText(raw), text) << raw;
    MapLevelInfoDialog* card = container().ShowMapLevelInfoDialog(nullptr, nullptr, 95);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_recordText->text(), "01:35");
    // Without a city the card offers no play button (the card over a map city is tested with the map).
    EXPECT_FALSE(card->_playButton->gameObject().activeSelf());
}

TEST_F(DialogsContainerTest, AnEmptyTemplateOpensNothing)
{
    TestSupport::LogCapture log;
    // Empties the template on this scene's container only. The call must then log the name of the
    // empty field and return before anything is announced.
    container()._defeatDialog = {};
    container().ShowDefeatDialog();
    EXPECT_FALSE(container().HasActiveDialogs());
    EXPECT_TRUE(log.Contains("_defeatDialog"));
    EXPECT_TRUE(events.empty());
}

TEST_F(DialogsContainerTest, TheControllerReadsAsAbsentOnceItsSceneIsGone)
{
    // Loading another scene removes the canvas. Instance then gives null, not a pointer to the
    // destroyed controller, while asking for its container throws.
    LoadTestScene([](Engine::Scene&) {}, "Empty");
    EXPECT_EQ(CanvasDialogsController::Instance(), nullptr);
    EXPECT_THROW(CanvasDialogsController::DialogsContainer(), Engine::NullReferenceError);
}

// Values are found by their type. A type that was not stored gives null, and a second value of a
// stored type throws and does not replace the first, so 8 is refused after 7.
TEST(DialogPayloadTest, OneValuePerType)
{
    DialogPayload payload;
    EXPECT_EQ(payload.GetPayload<int>(), nullptr);
    payload.AppendPayload(7).AppendPayload(std::string("city"));
    EXPECT_EQ(*payload.GetPayload<int>(), 7);
    EXPECT_EQ(*payload.GetPayload<std::string>(), "city");
    EXPECT_EQ(payload.GetPayload<double>(), nullptr);
    EXPECT_THROW(payload.AppendPayload(8), Engine::InvalidOperationError);
}
} // namespace
