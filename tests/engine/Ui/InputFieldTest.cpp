// The input field keeps its text well-formed UTF-8 whatever bytes it is handed.
#include <string>

#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Engine/Ui/InputField.h"
#include "TestSupport.h"

using namespace Engine;
using namespace Engine::Ui;

namespace
{
class InputFieldTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(InputFieldTest, BytesThatDecodeToNoCharacterAreKeptAsTheReplacementCharacter)
{
    InputField* field = nullptr;
    LoadTestScene([&](Scene& s) { field = &s.CreateObject("Field").AddComponent<InputField>(); });
    struct Case
    {
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {"a\xC3\xA9\xF0\x9F\x98\x80", "a\xC3\xA9\xF0\x9F\x98\x80"},
        {"a\xED\xA0\x80z", "a\xEF\xBF\xBDz"},     // a surrogate's bytes
        {"a\xF7\xBF\xBF\xBFz", "a\xEF\xBF\xBDz"}, // past U+10FFFF
    };
    for (const auto& c : cases)
    {
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << testing::PrintToString(c.typed);
    }
}
} // namespace
