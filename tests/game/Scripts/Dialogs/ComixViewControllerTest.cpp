// The comic viewer: sheets one by one, automatic advance, the end of the comic, and the creatures' templates.
#include "Scripts/Dialogs/ComixViewController.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogTestFixture.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Entities/CREATURES.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Templates/ComixTemplates.h"

namespace
{
using Dialogs::ComixViewController;

// The stream is a temporary that is destroyed at the end of the statement, so the text is flushed
// and the file closed before the caller loads it.
void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

class ComixViewControllerTest : public GameTests::DialogTestFixture
{
protected:
    void SetUp() override
    {
        DialogTestFixture::SetUp();
        LoadDialogScene();
        // The base SetUp resets the messenger, so this listener has to be registered after it;
        // Heard then counts only what is broadcast from here on.
        Record({MessengerKeys::ON_COMIX_HIDE});
    }
    // Puts the creature's comic under the dialogs container and counts its hide action in hides.
    // Show is left to the test, which can first change autoSlide, the autoclosing or the view
    // type.
    ComixViewController& Open(CREATURES creature = CREATURES::DRAGON)
    {
        auto& comic = Engine::Instantiate(Templates::ComixTemplate(creature), &container().gameObject());
        auto* viewer = comic.GetComponent<ComixViewController>();
        viewer->_onHideAction = [this] { ++hides; };
        app().RunFrame(); // binds the next button
        return *viewer;
    }
    // Gives one character per sheet in list order, so "110" means that the first two are active
    // and the third is not. It reads each sheet's own flag, which closing the viewer's object does
    // not change.
    static std::string Shown(const ComixViewController& viewer)
    {
        std::string shown;
        for (const auto& sheet : viewer.comicsSheets)
            shown += sheet->gameObject().activeSelf() ? '1' : '0';
        return shown;
    }
    static void Tap(ComixViewController& viewer) { viewer._btnNextSlide->Click(); }

    int hides = 0;
};

TEST_F(ComixViewControllerTest, ThreeSheetsAppearHalfASecondApartThenATapEndsTheComic)
{
    auto& viewer = Open();
    ASSERT_EQ(viewer.comicsSheets.size(), 3u);
    ASSERT_TRUE(viewer.autoSlide);
    viewer.Show();
    EXPECT_EQ(Shown(viewer), "100");
    EXPECT_EQ(TimesPlayed("comix_whoosh"), 1u);
    // The steps fall on both sides of the half second: 0.45 is too early, 0.55 shows the second
    // sheet and 1.05 the third.
    app().Step(0.45);
    EXPECT_EQ(Shown(viewer), "100");
    app().Step(0.1);
    EXPECT_EQ(Shown(viewer), "110");
    app().Step(0.5);
    EXPECT_EQ(Shown(viewer), "111");
    // Two seconds would be enough for four more advances, so a comic that ended by itself would be
    // seen in hides.
    app().Step(2.0);
    EXPECT_EQ(hides, 0) << "the automatic advance stops at the last sheet";
    EXPECT_NEAR(viewer.comicsSheets[2]->color().a, 1.0f, 1e-4);

    Tap(viewer);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(Heard(MessengerKeys::ON_COMIX_HIDE), 1);
    EXPECT_FALSE(viewer.gameObject().activeSelf()) << "autoclosing";
}

TEST_F(ComixViewControllerTest, WithoutAutoclosingTheComicStaysAndEveryFurtherTapEndsItAgain)
{
    auto& viewer = Open();
    // Both switches are set before Show, so no advance is already waiting when the first sheet
    // appears.
    viewer.autoSlide = false;
    viewer.SetAutoClosing(false);
    viewer.Show();
    app().Step(2.0);
    EXPECT_EQ(Shown(viewer), "100") << "no automatic advance";
    // Two taps bring up the second and third sheets without ending the comic; each of the two taps
    // after them ends it once, which makes hides 2.
    Tap(viewer);
    Tap(viewer);
    EXPECT_EQ(Shown(viewer), "111");
    Tap(viewer);
    Tap(viewer);
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(Heard(MessengerKeys::ON_COMIX_HIDE), 2);
    EXPECT_TRUE(viewer.gameObject().activeSelf());
}

TEST_F(ComixViewControllerTest, TheFullSheetShowsEverythingAndOneTapEnds)
{
    auto& viewer = Open(CREATURES::PHOENIX);
    viewer.Show();
    viewer.ShowComicsFullSheet();
    EXPECT_EQ(Shown(viewer), "111");
    // No time passes between the call and this check, so the sheets must be fully opaque at once,
    // not fading in.
    for (const auto& sheet : viewer.comicsSheets)
        EXPECT_EQ(sheet->color().a, 1.0f);
    app().Step(1.5);
    EXPECT_EQ(hides, 0) << "the automatic advance was stopped";
    Tap(viewer);
    EXPECT_EQ(hides, 1);
}

TEST_F(ComixViewControllerTest, AnUndefinedViewTypeStopsAtTheFirstSheet)
{
    auto& viewer = Open();
    // The cast makes a value outside the defined view types, which Show must reject with an
    // exception.
    viewer._comixViewType = static_cast<COMICS_VIEW_TYPE>(7);
    EXPECT_THROW(viewer.Show(), Engine::ArgumentOutOfRangeError);
}

TEST(ComicsSetupAssetTest, EveryShippedEntryNamesAComicTemplateAndBadEntriesNameTheField)
{
    const auto shipped = Setups::ComicsSetup::Load();
    ASSERT_TRUE(shipped.loadedFromFile());
    for (const auto& entry : shipped._comix)
        EXPECT_TRUE(Templates::FindComixTemplate(entry.obj.name)) << entry.obj.name;
    // Equal counts catch a template that no entry uses, as long as no entry names the same
    // template twice.
    EXPECT_EQ(Templates::ComixTemplateNames().size(), shipped._comix.size());

    struct Bad
    {
        const char* json;
        const char* field;
    };
    // Each field is a piece of text the error must contain. The first case has a good entry before
    // the bad one, so the expected index 1 shows that positions count from zero.
    const Bad cases[] = {
        {R"({"_comix": [{"creature": "DRAGON", "obj": "Comix_DRAGON"}, {"creature": "GRIFFIN", "obj": "Comix_FAIRY"}]})",
         "_comix[1].creature"},
        {R"({"_comix": [{"creature": "DRAGON", "obj": "Comix_Caught"}]})", "_comix[0]: obj"},
        {R"({"_comix": [{"creature": "NONE", "obj": "Comix_DRAGON"}]})", "_comix[0]: creature"},
    };
    TestSupport::TempDir dir;
    for (const auto& c : cases)
    {
        // Each round writes over the same file; opening the stream truncates it, so nothing of the
        // previous case remains.
        const auto file = dir.path() / "ComicsSetup.json";
        WriteFile(file, c.json);
        Setups::ComicsSetup setup;
        try
        {
            // The temporary file is read, but the error must carry the name given as the second
            // argument, as checked below.
            setup.LoadAssetFile(file, "assets/config/ComicsSetup.json");
            ADD_FAILURE() << "accepted " << c.json;
        }
        catch (const Engine::ConfigError& e)
        {
            EXPECT_NE(std::string(e.what()).find("assets/config/ComicsSetup.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    Setups::ComicsSetup empty;
    WriteFile(dir.path() / "Empty.json", R"({"_comix": []})");
    empty.LoadAssetFile(dir.path() / "Empty.json");
    EXPECT_TRUE(empty.GetComix(CREATURES::DRAGON).empty()) << "no comic: the caller goes on at once";
}
} // namespace
