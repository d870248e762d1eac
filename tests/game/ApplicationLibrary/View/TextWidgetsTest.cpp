// Text adapters, rolling counters, the placeholder filler and the translated term.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ApplicationLibrary/Common/TextModifier.h"
#include "ApplicationLibrary/View/CounterText.h"
#include "ApplicationLibrary/View/CustomTermView.h"
#include "ApplicationLibrary/View/DoubleCounterText.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Error.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"
#include "GameAppTest.h"
#include "Scenes/SceneKit.h"

using namespace Corvinth::Hexmoor::Library::View;
using Engine::GameObject;

namespace
{
// The cases put a text component on an object, add the widget under test and then compare what the
// component really shows, not only what the widget reports. Counters advance with the frames, at a
// sixtieth of a second each.
class TextWidgetsTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        LoadTestScene([this](Engine::Scene& s) {
            scene = &s;
            canvas = &Scenes::MakeCanvas(s, "Canvas", "UIScene", 0);
        });
    }
    // The text component is already there when the label is returned, so a widget added afterwards
    // can find it.
    GameObject& Label(const std::string& name = "Label")
    {
        GameObject& object = Scenes::MakeRect(*canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300.0f, 60.0f});
        object.AddComponent<Engine::Ui::Text>();
        return object;
    }
    // The object must carry a UI text; the pointer is used without a check.
    static std::string TextOf(GameObject& object) { return object.GetComponent<Engine::Ui::Text>()->text(); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            app().RunFrame();
    }
    Engine::Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(TextWidgetsTest, TextAdapterFormatsKeysIntoWhicheverTextItFinds)
{
    GameObject& ui = Label();
    auto& adapter = ui.AddComponent<TextAdapter>();
    EXPECT_EQ(adapter.type(), TextAdapter::Type::UI_TEXT);
    // The format 00 pads to two digits, so 3 and 7 become 03 and 07.
    adapter.SetText("{0:00}:{1:00}", {3, 7});
    EXPECT_EQ(TextOf(ui), "03:07");
    adapter.SetText("");
    EXPECT_EQ(TextOf(ui), "");
    adapter.SetText("UI_LEVEL");
    EXPECT_EQ(TextOf(ui), "UI_LEVEL") << "keys are written as given";
    // A single argument has index 0 only, so index 1 has nothing to show.
    EXPECT_THROW(adapter.SetText("{1}", {1}), Engine::FormatError) << "a format that does not fit fails at the write";

    GameObject& world = scene->CreateObject("World");
    auto& mesh = world.AddComponent<Engine::WorldText>();
    auto& worldAdapter = world.AddComponent<TextAdapter>();
    EXPECT_EQ(worldAdapter.type(), TextAdapter::Type::TEXT_MESH);
    // Exact text skips formatting, so the braces stay as characters.
    worldAdapter.SetExactText("{0} stays");
    EXPECT_EQ(mesh.text(), "{0} stays");

    // With no text component on the object the adapter takes writes without an error and reports
    // an empty text.
    auto& none = scene->CreateObject("Nothing").AddComponent<TextAdapter>();
    EXPECT_EQ(none.type(), TextAdapter::Type::NONE);
    none.SetText("{0}", {1}); // goes nowhere
    EXPECT_EQ(none.text(), "");
}

TEST_F(TextWidgetsTest, CounterRollsToItsTargetInADurationWithHandlers)
{
    GameObject& label = Label();
    auto& counter = label.AddComponent<CounterText>();
    std::vector<double> changes;
    int completions = 0;
    // The handler gets the new value and the step that led to it. The check inside runs on every
    // call and would catch a value shooting past the target.
    counter.SetChangeHandler([&](double value, double change) {
        changes.push_back(change);
        EXPECT_LE(value, 100.0);
    });
    counter.SetCompleteHandler([&] { ++completions; });
    counter.SetTargetValue(100.0, true);
    Frames(30);
    // Half a second of a one-second roll to 100. A frame is worth about 1.67, so the tolerance of
    // 2 allows for one frame more or less.
    EXPECT_NEAR(counter.displayedValue(), 50.0, 2.0);
    EXPECT_EQ(completions, 0);
    // Frame 61 is one more than the second needs, so that rounding in the summed frame times can't
    // leave the counter just short of its target.
    Frames(31);
    EXPECT_EQ(counter.displayedValue(), 100.0);
    EXPECT_EQ(TextOf(label), "100");
    EXPECT_EQ(completions, 1);
    EXPECT_GE(changes.size(), 60u) << "every frame reports its change";
    double sum = 0.0;
    for (double c : changes)
        sum += c;
    // The steps add up to the whole distance, so the last one must be reported as cut to the
    // target and not at full length.
    EXPECT_NEAR(sum, 100.0, 1e-9);

    // No frame runs between this call and the check: with no distance to roll, completion comes
    // from within the call.
    counter.SetTargetValue(100.0, true);
    EXPECT_EQ(completions, 2) << "the value already shown completes at once";
}

TEST_F(TextWidgetsTest, CounterShowsWholeNumbersHalvesToEven)
{
    GameObject& label = Label();
    auto& counter = label.AddComponent<CounterText>();
    // A tie goes to the even neighbour, on the negative side too: 2.5 gives 2 but 3.5 gives 4.
    // 1234.49 is no tie and goes to the nearest whole number.
    for (auto [value, text] :
         std::vector<std::pair<double, const char*>>{{2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {1234.49, "1234"}})
    {
        counter.ApplyTargetValueImmediately(value);
        EXPECT_EQ(TextOf(label), text) << value;
    }
    counter.SetFormatString("{0} coins");
    counter.ApplyTargetValueImmediately(7.5);
    EXPECT_EQ(TextOf(label), "8 coins");
    // The custom formatter takes over from the format string set above. Rounding comes before it:
    // 0.5 reaches it as 0, hence x0.
    counter.SetCustomFormatter(
        [](double v) { return "x" + Engine::Format::ToString(v, Engine::Format::CurrentCulture()); });
    counter.ApplyTargetValueImmediately(0.5);
    EXPECT_EQ(TextOf(label), "x0");

    TestSupport::LogCapture log;
    // After a key is set the label keeps its old text, though the displayed value still moves to
    // 9. The failure shows as exactly one logged error and is not thrown at the caller.
    counter.SetFormatStringKey("COINS_FORMAT");
    counter.ApplyTargetValueImmediately(9.0);
    EXPECT_EQ(TextOf(label), "x0") << "the localised kinds write nothing";
    EXPECT_EQ(counter.displayedValue(), 9.0);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "ArgumentOutOfRange"), 1u);
}

TEST_F(TextWidgetsTest, ASecondChangeAimsAtTheOldTargetAndAnInfiniteSpeedLandsAtTimeScaleZero)
{
    GameObject& label = Label();
    auto& counter = label.AddComponent<CounterText>();
    counter.ChangeTargetValue(50.0, true);
    Frames(15);
    const double shown = counter.displayedValue();
    // A quarter of a second at 50 per second.
    EXPECT_NEAR(shown, 12.5, 0.5);
    counter.ChangeTargetValue(50.0, true);
    // The second change adds to the old target, 50 + 50 = 100, not to the value shown, which would
    // give about 62.5. The remaining 87.5 or so is again spread over one second, so the speed
    // equals the distance left.
    EXPECT_EQ(counter.targetValue(), 100.0);
    EXPECT_DOUBLE_EQ(counter.changeSpeed(), 100.0 - shown);

    counter.SetDuration(0.0f);
    counter.SetTargetValue(130.0, true);
    // A duration of zero makes the speed infinite, and the stopped clock makes the frame time
    // zero. Their product is not a number, so the counter has to reach its target without relying
    // on it.
    Engine::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_EQ(counter.displayedValue(), 130.0);
    EXPECT_EQ(TextOf(label), "130");
}

TEST_F(TextWidgetsTest, DoubleCounterShowsTheValueUnroundedOnAWorldLabelToo)
{
    GameObject& label = Label();
    auto& onCanvas = label.AddComponent<DoubleCounterText>();
    onCanvas.ApplyTargetValueImmediately(2.5);
    EXPECT_EQ(TextOf(label), "2.5");

    GameObject& world = scene->CreateObject("World");
    auto& mesh = world.AddComponent<Engine::WorldText>();
    auto& counter = world.AddComponent<DoubleCounterText>();
    // The world label is assigned by hand, and before the first value is set, so that the roll has
    // somewhere to write.
    counter._textMesh = &mesh;
    int completions = 0;
    counter.SetCompleteHandler([&] { ++completions; });
    counter.SetTargetValue(10.0, true); // 20 units per second at least: half a second
    // A quarter of a second at 20 per second gives 5. Spread over a full second the distance of 10
    // would stand at 2.5 here, so the check tells the minimum speed from the plain one.
    Frames(15);
    EXPECT_NEAR(counter.displayedValue(), 5.0, 0.2);
    Frames(16);
    EXPECT_EQ(mesh.text(), "10");
    EXPECT_EQ(completions, 1);
}

// Swaps the game's language tables for two small ones in a temporary directory. One term has a
// placeholder and the other has none, in both languages.
class TextModifierTest : public TextWidgetsTest
{
protected:
    void SetUp() override
    {
        TextWidgetsTest::SetUp();
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete on disk before Load reads them.
        std::ofstream(_tables / "languages.json") << R"({"default": "en", "languages": ["en", "fr"]})";
        std::ofstream(_tables / "en.json") << R"({"language": {"name": "English", "code": "en"},
            "terms": {"REWARD": "Reward: {0} coins", "PLAIN": "Tasks"}})";
        std::ofstream(_tables / "fr.json") << R"({"language": {"name": "Francais", "code": "fr"},
            "terms": {"REWARD": "{0} pieces", "PLAIN": "Taches"}})";
        Engine::Localization::Load(_tables.path());
        Engine::Localization::SetCurrentLanguage("en");
    }
    void TearDown() override
    {
        // The localisation state is static and outlives the fixture, so the shipped tables are
        // loaded again for the tests that follow.
        Engine::Localization::Reset();
        Engine::Localization::Load(TestSupport::AssetsDir() / "l10n");
        TextWidgetsTest::TearDown();
    }
    TestSupport::TempDir _tables;
};

/// What a localised label does: writes its term's translation on every language change.
class TranslatedLabel : public Engine::Behaviour
{
public:
    explicit TranslatedLabel(std::string translatedTerm) : term(std::move(translatedTerm)) {}
    std::string term;

protected:
    // The first write is direct, because the event only tells of later changes; without it the
    // label would stay empty until the language is switched.
    void OnEnable() override
    {
        Write();
        Engine::Localization::LanguageChanged().Add(_write);
    }
    // The same delegate that was added is removed, so a disabled label is no longer written to. It
    // is bound to this object and must not stay in the event once the label is gone.
    void OnDisable() override { Engine::Localization::LanguageChanged().Remove(_write); }

private:
    // Needs a UI text on the same object.
    void Write() { GetComponent<Engine::Ui::Text>()->SetText(Engine::Localization::Translate(term)); }
    Engine::Delegate<void()> _write{this, &TranslatedLabel::Write};
};

TEST_F(TextModifierTest, FillsThePlaceholderAFrameAfterEachLanguageChange)
{
    std::vector<GameObject*> labels;
    for (const char* term : {"REWARD", "PLAIN"})
    {
        GameObject& label = Label(term);
        // The label writes its raw translation as soon as it is added; the modifier then works on
        // that text and needs its text component and parameters before the next frame.
        label.AddComponent<TranslatedLabel>(term);
        auto& modifier = label.AddComponent<ApplicationLibrary::Common::TextModifier>();
        modifier._text = label.GetComponent<Engine::Ui::Text>();
        // Only the first parameter has a placeholder to go to. The second is left over, and for
        // the term without placeholders both are, which changes nothing in the text.
        modifier._params = {"12", "unused"};
        labels.push_back(&label);
    }
    Frames(1);
    EXPECT_EQ(TextOf(*labels[0]), "Reward: 12 coins");
    EXPECT_EQ(TextOf(*labels[1]), "Tasks");

    Engine::Localization::SetCurrentLanguage("fr");
    // The switch calls the label at once, so for the rest of this frame the raw translation with
    // its placeholder is visible. The modifier fills it in the next frame, after the label has
    // written.
    EXPECT_EQ(TextOf(*labels[0]), "{0} pieces");
    Frames(1);
    EXPECT_EQ(TextOf(*labels[0]), "12 pieces");
    EXPECT_EQ(TextOf(*labels[1]), "Taches");
    labels[1]->GetComponent<ApplicationLibrary::Common::TextModifier>()->ToUpper();
    EXPECT_EQ(TextOf(*labels[1]), "TACHES");

    // The view works without any game object and answers in the current language, which is still
    // French here. The terms come back in alphabetical order, while the tables list REWARD first.
    CustomTermView view;
    view.SetTerm("PLAIN");
    EXPECT_EQ(view.GetLocalizationText(), "Taches");
    EXPECT_EQ(view.AllTerms(), (std::vector<std::string>{"PLAIN", "REWARD"}));
}
} // namespace
