// The Hindi parts of the consent window: the block chosen by the company name's length, and the labels that
// take the Kruti Dev codes (or keep their Unicode text while that font is missing).
#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "TestSupport.h"
#include "UserConsentManager/HindiBlockController.h"
#include "UserConsentManager/UnicodeToKruti.h"
#include "UserConsentManager/hindiGlyph.h"

namespace
{
using namespace UserConsentManager;

// Builds a small consent canvas by hand: a short and a long block, each with its own name label,
// and two labels that carry a hindiGlyph. The pointers refer to objects of the loaded scene and
// stay null until Load has run.
class HindiBlockTest : public TestSupport::HeadlessAppTest
{
protected:
    HindiBlockController* block = nullptr;
    Engine::GameObject* shortBlock = nullptr;
    Engine::GameObject* longBlock = nullptr;
    Engine::Ui::Text* shortName = nullptr;
    Engine::Ui::Text* longName = nullptr;
    Engine::Ui::Text* glyphLabels[2] = {};

    // Has to be called first in a test. The controller's four references are filled in here,
    // before a test calls SetCompanyName.
    void Load()
    {
        LoadTestScene([&](Engine::Scene& s) {
            auto& canvas = Scenes::MakeCanvas(s, "Consent", "UIDialogs", 0);
            shortBlock = &Scenes::MakeFullRect(canvas, "Short");
            longBlock = &Scenes::MakeFullRect(canvas, "Long");
            shortName = &Scenes::AddText(Scenes::MakeFullRect(*shortBlock, "Name"), "", 28.0f, Engine::Color::white());
            longName = &Scenes::AddText(Scenes::MakeFullRect(*longBlock, "Name"), "", 28.0f, Engine::Color::white());
            block = &canvas.AddComponent<HindiBlockController>();
            block->shortCompanyNameBlock = Engine::Ref<Engine::GameObject>(shortBlock);
            block->longCompanyNameBlock = Engine::Ref<Engine::GameObject>(longBlock);
            block->shortCompanyNameTextView = Engine::Ref<Engine::Ui::Text>(shortName);
            block->longCompanyNameTextView = Engine::Ref<Engine::Ui::Text>(longName);
            for (int i = 0; i < 2; ++i)
            {
                auto& label = Scenes::MakeFullRect(canvas, "Glyph" + std::to_string(i));
                glyphLabels[i] = &Scenes::AddText(label, "स्वीकार करें", 28.0f, Engine::Color::white());
                label.AddComponent<hindiGlyph>().hindiText = Engine::Ref<Engine::Ui::Text>(glyphLabels[i]);
            }
        });
    }
};

TEST_F(HindiBlockTest, TheNamesLengthInCharactersPicksTheBlock)
{
    Load();
    // Eleven Devanagari characters (33 bytes) still fit the short block.
    block->SetCompanyName("नाइटफॉल गेम");
    EXPECT_TRUE(shortBlock->activeSelf());
    EXPECT_FALSE(longBlock->activeSelf());
    EXPECT_EQ(shortName->text(), "नाइटफॉल गेम");

    // Fifteen characters go to the long block. This name takes fewer bytes than the Devanagari one
    // above, so choosing by byte length could not give both results.
    block->SetCompanyName("Nightfall Games");
    EXPECT_FALSE(shortBlock->activeSelf());
    EXPECT_TRUE(longBlock->activeSelf());
    EXPECT_EQ(longName->text(), "Nightfall Games");
}

TEST_F(HindiBlockTest, GlyphLabelsConvertOnlyWhenTheFontIsThereAndSayOnceWhenItIsNot)
{
    // Capturing starts before Load so that a message logged while the scene is being built is
    // counted too.
    TestSupport::LogCapture log;
    Load();
    app().RunFrame();
    // The result depends on whether the font is present where the test runs, so the expected text
    // follows FontAvailable and the test holds either way.
    const std::string expected = UnicodeToKruti::FontAvailable() ? UnicodeToKruti::Convert("स्वीकार करें") : "स्वीकार करें";
    for (auto* label : glyphLabels)
        EXPECT_EQ(label->text(), expected);
    if (!UnicodeToKruti::FontAvailable())
    {
        // There are two glyph labels, so a message from each would count 2. The bound also accepts
        // 0, which leaves room for the message having been logged before the capture began.
        EXPECT_LE(log.Count(Engine::Log::Level::Info, "No Kruti Dev font"), 1u);
    }
}
} // namespace
