// The consent component in a running scene: the consent check on a first and a later run, the window the
// settings' privacy link opens for reading, the recorded answer, and no window over a broken asset.
#include "UserConsentManager/UserConsentManager.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../Scripts/Dialogs/DialogTestFixture.h"
#include "Engine/Browser.h"
#include "Engine/GameObject.h"
#include "Engine/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "MemoryDataService.h"
#include "Scripts/Dialogs/SettingsDialog.h"
#include "TestGameState.h"
#include "UserConsentManager/ATTDialog.h"
#include "UserConsentManager/GDPRWindowController.h"
#include "UserConsentManager/HindiBlockController.h"
#include "UserConsentManager/UnicodeToKruti.h"

namespace
{
using UserConsentManager::GDPRWindowController;
using Manager = UserConsentManager::UserConsentManager;

// The key is taken from the manager, so the tests write and read the same preference as the code
// under test.
constexpr std::string_view Cons = Manager::PlayerPrefsConsentKey;

class UserConsentManagerTest : public GameTests::DialogTestFixture
{
protected:
    void SetUp() override
    {
        DialogTestFixture::SetUp();
        // Forgets links opened by earlier tests, since the list of opened links is compared as a
        // whole.
        Engine::Browser::Reset();
    }
    // Searches the active scene anew on each call, so a scene must be loaded first. Don't keep the
    // pointers over a frame in which a window may close.
    std::vector<GDPRWindowController*> Windows()
    {
        return app().scenes().activeScene()->FindComponents<GDPRWindowController>();
    }
    /// A new session: the manager is made again and reads "cons" afresh.
    void Restart() { state.Restart(); }

    // Must stay above the state, which is built from a reference to it: members are made in this
    // order and destroyed in reverse.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};

// Covers both ways through HandleGdpr. Without a stored answer it opens the window and the
// callback waits for the button; with one it calls back directly and opens nothing.
TEST_F(UserConsentManagerTest, AFirstRunAsksAndAcceptingRecordsConsentBeforeTheCallback)
{
    LoadDialogScene();
    std::vector<std::string> events;
    // The callback reads the preference at the moment it runs and puts the number into its text.
    // "confirmed, cons 1" therefore proves that the answer was stored before the call, which a
    // check after the click could not show.
    Manager::Instance().HandleGdpr(
        [&events] { events.push_back("confirmed, cons " + std::to_string(Engine::Preferences::GetInt(Cons))); });
    // ASSERT, because front() on an empty vector further down would be undefined.
    ASSERT_EQ(Windows().size(), 1u) << "never answered: the window asks";
    EXPECT_TRUE(Manager::Instance().NoAnsweredBefore());
    EXPECT_FALSE(Manager::Instance().HasUserConsent());
    EXPECT_TRUE(events.empty());

    Windows().front()->_acceptButton->Click();
    // Checked before any frame has run: the click itself calls back.
    EXPECT_EQ(events, std::vector<std::string>{"confirmed, cons 1"});
    EXPECT_TRUE(Manager::Instance().HasUserConsent());
    // The window is looked for after a frame has passed since the click.
    app().RunFrame();
    EXPECT_TRUE(Windows().empty()) << "accepting closes the window";

    // The stored preference outlives the restart, so the new manager finds the answer 1.
    Restart();
    events.clear();
    Manager::Instance().HandleGdpr([&events] { events.push_back("at once"); });
    EXPECT_EQ(events, std::vector<std::string>{"at once"});
    EXPECT_TRUE(Windows().empty()) << "answered before: no window";
    EXPECT_TRUE(Manager::Instance().HasUserConsent());
}

// Two questions are kept apart: whether there is a stored value at all, and whether it is above
// zero. So -1 and 0 count as answered but not as consent, and the callback runs for them too.
TEST_F(UserConsentManagerTest, ConsentCountsByItsSignAndItsPresenceAsAnswered)
{
    LoadDialogScene();
    const int stored[] = {-1, 0, 1, 2};
    for (int value : stored)
    {
        Engine::Preferences::SetInt(Cons, value);
        // Needed after writing the preference directly, as a manager that is already running has
        // read its value before.
        Restart();
        int calls = 0;
        Manager::Instance().HandleGdpr([&calls] { ++calls; });
        EXPECT_EQ(calls, 1) << value;
        EXPECT_FALSE(Manager::Instance().NoAnsweredBefore()) << value;
        EXPECT_EQ(Manager::Instance().HasUserConsent(), value > 0) << value;
    }
    EXPECT_TRUE(Windows().empty());

    Manager::Instance().RemoveConsent();
    // Removing consent stores -1 and doesn't delete the key, so the player isn't taken for someone
    // who was never asked.
    EXPECT_EQ(Engine::Preferences::GetInt(Cons), -1);
    EXPECT_FALSE(Manager::Instance().HasUserConsent());
    Manager::Instance().SetConsent();
    EXPECT_EQ(Engine::Preferences::GetInt(Cons), 1);
}

// The window opened from settings is for reading. Its accept button closes it but must leave the
// preference as it was, including not being there.
TEST_F(UserConsentManagerTest, ThePrivacyLinkShowsTheTextOverSettingsAndAcceptingLeavesConsSettled)
{
    struct Case
    {
        const char* name;
        // Empty means that the key doesn't exist, which differs from any stored number.
        std::optional<int> cons;
    };
    const Case cases[] = {{"never answered", std::nullopt}, {"removed", -1}, {"given", 1}};
    for (const Case& c : cases)
    {
        // The cases share one set of preferences, so the value of the case before has to go first.
        // The restart comes after the new value is written, for the manager to read it.
        Engine::Preferences::DeleteKey(Cons);
        if (c.cons)
            Engine::Preferences::SetInt(Cons, *c.cons);
        Restart();
        LoadDialogScene("GlobalMap");
        container().ShowSettingsDialog();
        auto* settings = container().gameObject().GetComponentInChildren<Dialogs::SettingsDialog>();
        ASSERT_NE(settings, nullptr);
        app().RunFrame();
        settings->_privacyLink->Click();
        // Asserted before the reference to the first window is taken.
        ASSERT_EQ(Windows().size(), 1u) << c.name;
        GDPRWindowController& window = *Windows().front();
        const auto* canvas = window.gameObject().GetComponent<Engine::Ui::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->sortingLayerName(), "Overlay") << "over every dialog";
        EXPECT_EQ(window._headerText->text(), "We value your privacy");
        EXPECT_NE(window._gdprText->text().find("Nighthaunt Games"), std::string::npos);

        window._privacyButton->Click();
        window._termsButton->Click();
        // The whole list is compared, so a wrong order, a missing link or an additional one fails.
        EXPECT_EQ(Engine::Browser::Opened(),
                  (std::vector<std::string>{"https://nighthaunt.example/privacy", "https://nighthaunt.example/terms"}));
        // Empties the list for the next case of the loop, since SetUp runs once for all three.
        Engine::Browser::Reset();

        window._acceptButton->Click();
        app().RunFrame();
        EXPECT_TRUE(Windows().empty()) << c.name;
        EXPECT_NE(container().gameObject().GetComponentInChildren<Dialogs::SettingsDialog>(), nullptr)
            << "settings stays open under it";
        EXPECT_EQ(Engine::Preferences::HasKey(Cons), c.cons.has_value()) << c.name;
        // The default 7 is none of the stored values, so a missing key can't pass for an answer.
        // In the first case both sides are 7; in the second both are -1.
        EXPECT_EQ(Engine::Preferences::GetInt(Cons, 7), c.cons.value_or(7)) << c.name;
    }
}

// "de-DE" has no record of its own and reaches the German one by its language part, whatever
// locale the machine running the test has.
TEST_F(UserConsentManagerTest, ALanguageOfTheCallersChoice)
{
    LoadDialogScene();
    Manager::Instance().ShowGdprWithoutConsentWithLanguage("de-DE");
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows().front()->_acceptText->text(), "Akzeptieren");
    EXPECT_EQ(Windows().front()->_privacyText->text(), "Datenschutzerklärung");
}

/// The application reads its assets from a folder of the test's own, with the given consent settings.
class BrokenConsentAssetTest : public GameTests::DialogTestFixture
{
protected:
    // The base class has already made an application with the usual assets. It is replaced here,
    // after the folder is filled, so that the new one reads from the test's files.
    void SetUp() override
    {
        DialogTestFixture::SetUp();
        std::filesystem::create_directories(assets / "config");
        // A valid copy, so that the settings file is the one asset that fails to load.
        std::filesystem::copy_file(TestSupport::AssetsDir() / "config" / "UserConsentLocalization.json",
                                   assets / "config" / "UserConsentLocalization.json");
        // The number in companyName is the defect; the other fields are well formed.
        std::ofstream(assets / "config" / "UserConsentSettings.json")
            << R"({"termsLink": "https://a.example/t", "privacyLink": "https://a.example/p", "companyName": 5,
                  "popupTemplate": "GDPRWindow"})";
        auto config = TestSupport::HeadlessConfig(_dir.path());
        config.assetsDir = assets.path();
        // Ends the first application before the second is built, so the two don't exist at the
        // same time.
        _app.reset();
        _app = std::make_unique<Engine::Application>(config);
    }
    TestSupport::TempDir assets;
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};

// A broken asset must not count as an answer: there is no window to accept in, so the callback
// stays uncalled and no consent is assumed.
TEST_F(BrokenConsentAssetTest, NoWindowAndAnErrorNamingTheFileAndTheField)
{
    LoadTestScene([](Engine::Scene&) {});
    // Placed before the first use of the manager in this test, so that the error logged at its
    // creation is caught.
    TestSupport::LogCapture log;
    Manager::Instance().ShowGdprWithoutConsent();
    int calls = 0;
    Manager::Instance().HandleGdpr([&calls] { ++calls; });
    EXPECT_TRUE(app().scenes().activeScene()->FindComponents<GDPRWindowController>().empty());
    EXPECT_EQ(calls, 0) << "nothing was confirmed";
    EXPECT_TRUE(log.Contains("assets/config/UserConsentSettings.json: companyName")) << "logged at creation";
    // At least one line for each of the two requests above, so the second isn't refused silently.
    EXPECT_GE(log.Count(Engine::Log::Level::Error, "No consent window: its assets did not load"), 2u);
}
// In Hindi a separate block takes over the description, with one layout for short and one for long
// company names. Button and header texts depend on whether the font for the converted codes is
// present.
TEST_F(UserConsentManagerTest, HindiShowsItsBlockForTheNameAndKeepsUnicodeWhileNoKrutiDevFontIsThere)
{
    LoadDialogScene();
    Manager::Instance().ShowGdprWithoutConsentWithLanguage("hi");
    ASSERT_EQ(Windows().size(), 1u);
    GDPRWindowController& window = *Windows().front();
    EXPECT_FALSE(window._gdprText->gameObject().activeSelf()) << "the block carries the description";
    auto* block = window.hindiBlockController.Get();
    ASSERT_NE(block, nullptr);
    // Asks the parents too: the block could be switched on and still be hidden under an inactive
    // object.
    EXPECT_TRUE(block->gameObject().activeInHierarchy());
    // "Nighthaunt Games" has 16 characters: the long layout.
    EXPECT_TRUE(block->longCompanyNameBlock->activeSelf());
    // The two layouts exclude each other; with both on, the name would be shown twice.
    EXPECT_FALSE(block->shortCompanyNameBlock->activeSelf());
    EXPECT_EQ(block->longCompanyNameTextView->text(), "Nighthaunt Games");
    // The font may be present or not where the test runs, so both outcomes are accepted. What is
    // checked is that text and font agree: converted codes go with one font and plain Unicode with
    // the other. Mixing them would show the wrong letters.
    const bool kruti = UserConsentManager::UnicodeToKruti::FontAvailable();
    const std::string accept = "स्वीकार करें";
    EXPECT_EQ(window._acceptText->text(), kruti ? UserConsentManager::UnicodeToKruti::Convert(accept) : accept);
    EXPECT_EQ(window._acceptText->font(), kruti ? window.hindiFontChankaya : window.hindiFontUnicode);
    EXPECT_EQ(window._headerText->font(), window._acceptText->font());
}

// The first part takes the whole way of a request, answered before the call returns. The second
// part feeds the platform's number codes in directly.
TEST(ATTDialog, AnswersAtOnceHereAndMapsThePlatformsAnswerOnce)
{
    using UserConsentManager::ATTDialog;
    using Status = UserConsentManager::ATTManagerAuthorizationStatus;
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    std::vector<Status> answers;
    ATTDialog::CallATTrackingDialog([&answers](Status s) { answers.push_back(s); });
    EXPECT_EQ(answers, std::vector<Status>{Status::Authorised});

    // 4 and -1 stand outside the known codes 0 to 3 and must be taken as a refusal, not as
    // permission.
    const std::pair<int, Status> cases[] = {{0, Status::NotDetermined}, {1, Status::Authorised}, {2, Status::Denied},
                                            {3, Status::Restricted},    {4, Status::Denied},     {-1, Status::Denied}};
    for (auto [code, status] : cases)
    {
        answers.clear();
        // Set anew for each code, since the callback is dropped once it has been used.
        state->att._onATTComplete = [&answers](Status s) { answers.push_back(s); };
        ATTDialog::ATTCompleteCallback(code);
        // The second call finds no callback and must add nothing: the list still holds a single
        // answer.
        ATTDialog::ATTCompleteCallback(code);
        EXPECT_EQ(answers, std::vector<Status>{status}) << code << ": once, then the callback is forgotten";
    }
}
} // namespace
