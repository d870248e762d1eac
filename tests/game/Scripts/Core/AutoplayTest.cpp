// Autoplay presses the dialogs' default actions when the bus says dialogs changed, and does not look through
// the scene every frame while nothing changes.
#include "Scripts/Core/Autoplay.h"

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/Dialogs/ExitDialog.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;

class AutoplayTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        Messenger::ResetForTests();
        Dialogs::CanvasDialogsController::ResetForTests();
        HeadlessAppTest::SetUp();
        player = &app().scenes().persistentScene().CreateObject("Autoplay").AddComponent<Core::Autoplay>();
        LoadTestScene([](Engine::Scene& scene) { Dialogs::AddDialogsCanvas(scene); });
        app().RunFrame();
    }
    void TearDown() override
    {
        HeadlessAppTest::TearDown();
        Messenger::ResetForTests();
        Dialogs::CanvasDialogsController::ResetForTests();
    }
    DialogsContainer& container() { return *Dialogs::CanvasDialogsController::DialogsContainer(); }
    bool ExitDialogOpen() { return container().gameObject().GetComponentInChildren<Dialogs::ExitDialog>() != nullptr; }

    Core::Autoplay* player = nullptr;
};

TEST_F(AutoplayTest, ClosesADialogSoonAfterItOpensAndOtherwiseLooksOnlyNowAndThen)
{
    // Ten quiet seconds: a look every DialogPollInterval, not one a frame.
    const int before = player->dialogSearches();
    app().Step(10.0);
    const int quiet = player->dialogSearches() - before;
    EXPECT_LE(quiet, static_cast<int>(10.0f / Core::Autoplay::DialogPollInterval) + 1);
    EXPECT_GE(quiet, 1);

    container().ShowExitDialog();
    ASSERT_TRUE(ExitDialogOpen());
    for (int frame = 0; frame < 5 && ExitDialogOpen(); ++frame)
        app().RunFrame();
    EXPECT_FALSE(ExitDialogOpen()) << "the exit dialog's close button was pressed";
    EXPECT_FALSE(app().quitRequested());
    // Once it is gone, the looks stop again.
    const int afterClose = player->dialogSearches();
    app().Step(1.0);
    EXPECT_LE(player->dialogSearches() - afterClose, 2);
}
} // namespace
