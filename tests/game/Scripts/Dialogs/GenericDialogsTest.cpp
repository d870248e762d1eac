// The generic dialogs: closeable, message, confirm.
#include <string>

#include <gtest/gtest.h>

#include "DialogTestFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Dialogs/ConfirmDialog.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/PopupDialog.h"
#include "Templates/GenericDialogTemplates.h"

namespace
{
using namespace Dialogs;

/// A closeable dialog whose own Hide counts its runs.
class CountingDialog : public CloseableDialog
{
public:
    // Counts before passing on to the base, which still does the real closing. An exit that
    // bypassed the virtual call would close the dialog and leave the counter at 0.
    void Hide() override
    {
        ++hides;
        CloseableDialog::Hide();
    }
    int hides = 0;
};

// The smallest tree a closeable dialog needs: the root with two child buttons. The names
// "HideArea" and "CloseDialog" are the ones the cases look up with Find, so they must match
// CloseCase::button.
Engine::Template CountingTemplate()
{
    return Engine::Template{
        "Counting", [](Engine::GameObject& root) {
            auto& dialog = root.AddComponent<CountingDialog>();
            dialog._hideArea = &root.scene()->CreateObject("HideArea", &root).AddComponent<Engine::Ui::Button>();
            dialog._closeButton = &root.scene()->CreateObject("CloseDialog", &root).AddComponent<Engine::Ui::Button>();
        }};
}

class GenericDialogsTest : public GameTests::DialogTestFixture
{
protected:
    // The scene is loaded before recording starts, so Heard counts only messages sent from here
    // on.
    void SetUp() override
    {
        DialogTestFixture::SetUp();
        LoadDialogScene();
        Record({MessengerKeys::ON_DIALOG_OPENED, MessengerKeys::ON_DIALOG_CLOSED});
    }
};

// One way out with its expected result. The field hides is compared with both the runs of Hide and
// the closed messages, while clicks is the number of "open_dialog" sounds: the hide area closes
// the dialog silently, the close button plays one.
struct CloseCase
{
    const char* name;
    const char* button;
    bool disableHideArea;
    int hides;
    size_t clicks;
};

class CloseableDialogTest : public GenericDialogsTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(CloseableDialogTest, EachWayOutRunsTheSubclassHideOnce)
{
    auto& root = Engine::Instantiate(CountingTemplate(), &container().gameObject());
    auto* dialog = root.GetComponent<CountingDialog>();
    // Switched off before the click. In the case HideAreaSwitchedOff the click then does nothing:
    // 0 hides, 0 sounds and 0 closed messages.
    if (GetParam().disableHideArea)
        dialog->DisableHideArea();
    root.Find(GetParam().button)->GetComponent<Engine::Ui::Button>()->Click();
    // Checked before any frame runs, so Hide has to run within the click itself.
    EXPECT_EQ(dialog->hides, GetParam().hides);
    app().RunFrame();
    EXPECT_EQ(TimesPlayed("open_dialog"), GetParam().clicks);
    EXPECT_EQ(Heard(MessengerKeys::ON_DIALOG_CLOSED), GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CloseableDialogTest,
                         ::testing::Values(CloseCase{"CloseButton", "CloseDialog", false, 1, 1},
                                           CloseCase{"HideArea", "HideArea", false, 1, 0},
                                           CloseCase{"HideAreaSwitchedOff", "HideArea", true, 0, 0},
                                           CloseCase{"CloseButtonWithHideAreaOff", "CloseDialog", true, 1, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(GenericDialogsTest, TheTopIconShowsOnlyWhenTheOpenerSetsOne)
{
    // The pass with an icon comes first, so the second one also shows that the icon does not stay
    // behind for the next message dialog.
    for (bool withIcon : {true, false})
    {
        MessageDialog* dialog = container().ShowMessageDialog("Locked", "Later");
        ASSERT_NE(dialog, nullptr);
        if (withIcon)
            dialog->SetTopIcon({"ui_dialog_lock"});
        app().RunFrame();
        const auto* icon = dialog->_topIcon.Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->color().a, withIcon ? 1.0f : 0.0f) << withIcon;
        EXPECT_EQ(icon->sprite(), withIcon ? "ui_dialog_lock" : "") << withIcon;
        dialog->Hide();
        app().RunFrame();
    }
}

TEST_F(GenericDialogsTest, AMessageDialogSlidesInAndClosesOverAPausedScene)
{
    // With a time scale of 0 a slide on scaled time would never reach the centre, so this holds
    // only if the dialog moves on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    MessageDialog* dialog = container().ShowMessageDialog("Locked", "Later");
    ASSERT_NE(dialog, nullptr);
    auto& panel = dialog->_child->transform();
    app().RunFrame();
    const float centre = dialog->_centerPosition->transform().position().x;
    EXPECT_NE(panel.position().x, centre) << "it starts at the right";
    // The extra 0.05 s carries the step past the end of the slide, so the final position is
    // compared and not one just short of it.
    app().Step(MessageDialog::MovingDuration + 0.05);
    EXPECT_NEAR(panel.position().x, centre, 1e-3);
    EXPECT_NEAR(dialog->_shadowImage->color().a, MessageDialog::ShadowAlpha, 1e-3);

    // Closing is animated too, so the closed message is expected only after another full duration.
    dialog->_misclickArea->Click();
    app().Step(MessageDialog::MovingDuration + 0.05);
    EXPECT_EQ(Heard(MessengerKeys::ON_DIALOG_CLOSED), 1);
    EXPECT_FALSE(container().HasActiveDialogs());
}

TEST_F(GenericDialogsTest, ConfirmRunsItsActionOnceAndStaysOpenCloseHidesWithATap)
{
    int runs = 0;
    container().ShowConfirmDialog([&] { ++runs; }, "Replay?", "Again", "Play");
    auto* dialog = container().gameObject().GetComponentInChildren<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    // Read before any frame has run, so this is the scale the dialog opens with.
    EXPECT_EQ(dialog->transform().localScale().x, 0.0f) << "it grows from nothing";
    app().Step(dialog->_duration + 0.05f);
    EXPECT_NEAR(dialog->transform().localScale().x, 1.0f, 1e-4);
    EXPECT_EQ(dialog->_okButtonText->text(), "Play");

    // The second click must find the action already spent, which keeps runs at 1.
    dialog->_okButton->Click();
    dialog->_okButton->Click();
    EXPECT_EQ(runs, 1);
    // A close begun by OK would show after this frame; the dialog must still be active and no
    // closed message sent.
    app().RunFrame();
    EXPECT_TRUE(container().HasActiveDialogs());
    EXPECT_EQ(Heard(MessengerKeys::ON_DIALOG_CLOSED), 0);

    dialog->_closeButton->Click();
    app().RunFrame();
    EXPECT_EQ(TimesPlayed("tap_simple"), 1u);
    EXPECT_EQ(Heard(MessengerKeys::ON_DIALOG_CLOSED), 1);
    EXPECT_FALSE(container().HasActiveDialogs());

    // A null action is allowed: the click must not try to call it. The pointer is fetched again
    // because the earlier dialog has been closed.
    container().ShowConfirmDialog(nullptr, "Replay?", "Again", "Play");
    dialog = container().gameObject().GetComponentInChildren<ConfirmDialog>();
    dialog->_okButton->Click();
    EXPECT_FALSE(dialog->_okButton->interactable()) << "without an action OK only switches itself off";
}

TEST_F(GenericDialogsTest, APopupHidesAQuarterSecondAfterAPressAnywhereOrItsConfirm)
{
    // The order of the passes matters, because the sound counts add up over the test:
    // "tap_upgrade" must be 0 after the pass without a confirm button and 1 after the one with it.
    for (bool confirm : {false, true})
    {
        auto& root = Engine::Instantiate(Templates::PopupDialogTemplate(), &container().gameObject());
        auto* popup = root.GetComponent<PopupDialog>();
        EXPECT_EQ(root.transform().localScale().y, PopupDialog::SourceScale.y);
        EXPECT_FALSE(popup->ConfirmButton()->gameObject().activeSelf());
        int hidden = 0;
        int confirmed = 0;
        popup->Inflate("Fog", "Longer fog", "3 s").AddOnHiddenListener([&] { ++hidden; });
        if (confirm)
            popup->AddConfirmButton("Open", [&] { ++confirmed; }, {"ui_icon_money"});
        popup->ShowAnimated();
        app().Step(PopupDialog::ShowAnimationDuration + 0.05);
        EXPECT_NEAR(root.transform().localScale().x, 1.0f, 1e-4);

        // A raw pointer cannot tell that its object is gone; this reference tests false once the
        // pop-up is destroyed.
        Engine::Ref<Engine::GameObject> alive(&root);
        if (confirm)
            popup->ConfirmButton()->Click();
        else
            Messenger::Broadcast(MessengerKeys::ON_POINTER_DOWN);
        EXPECT_EQ(confirmed, confirm ? 1 : 0);
        // Two steps of 0.15 s bracket the quarter second: at 0.15 s the listener must not have
        // run, at 0.30 s it must have run once.
        app().Step(0.15);
        EXPECT_EQ(hidden, 0) << "it shrinks first";
        app().Step(0.15);
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(alive) << confirm;
        EXPECT_EQ(TimesPlayed("tap_upgrade"), confirm ? 1u : 0u);
        // A pop-up that stayed subscribed after its destruction would react to this message and
        // could raise hidden to 2.
        Messenger::Broadcast(MessengerKeys::ON_POINTER_DOWN);
        EXPECT_EQ(hidden, 1) << "a destroyed pop-up no longer listens";
    }
    // The total over both passes; the extra pointer messages sent after each destruction must not
    // add to it.
    EXPECT_EQ(TimesPlayed("tap_simple"), 2u);
}
} // namespace
