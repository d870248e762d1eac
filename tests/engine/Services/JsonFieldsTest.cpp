/*
 * Feeds unsuitable JSON values to the JsonFields readers and checks the resulting JsonFieldError,
 * then reads a small good document. A table pairs a value with the reader to call and a fragment
 * of the expected message, and one parameterised test runs the whole table. The readers are told
 * the field path by the caller, so the tests also check that this path and the file name come back
 * unchanged in the error.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/JsonFields.h"

using Engine::JsonFields;
using nlohmann::json;

namespace
{
// One row of the table: read calls the reader under test and is expected to throw, and problem is
// a fragment that the error's problem() must contain.
struct BadField
{
    const char* name;
    json value;
    std::function<void(const JsonFields&, const json&)> read;
    const char* problem;
};

// The values sit just past what a reader accepts. For example 1e39 fits a double but not a float,
// whose maximum is about 3.4e38, and 10 is one above the range 0 to 9.
const BadField BadFields[] = {
    {"NumberFromText", "3", [](auto& f, auto& v) { f.Number(v, "a.b"); }, "expected a number"},
    {"NumberTooLargeForFloat", 1e39, [](auto& f, auto& v) { f.Number(v, "a.b"); }, "out of range"},
    {"PositiveZero", 0, [](auto& f, auto& v) { f.PositiveNumber(v, "a.b"); }, "above 0"},
    {"DoubleOutsideItsRange", 7.5, [](auto& f, auto& v) { f.Double(v, "a.b", 0.0, 1.0); }, "between"},
    {"IntegerFromFraction", 3.5, [](auto& f, auto& v) { f.Integer(v, "a.b", 0, 9); }, "whole number"},
    {"IntegerAboveItsRange", 10, [](auto& f, auto& v) { f.Integer(v, "a.b", 0, 9); }, "whole number"},
    {"BoolFromNumber", 1, [](auto& f, auto& v) { f.Bool(v, "a.b"); }, "true or false"},
    {"StringFromNull", nullptr, [](auto& f, auto& v) { f.String(v, "a.b"); }, "expected a string"},
    {"VectorOfThree", json::array({1, 2, 3}), [](auto& f, auto& v) { f.Vec2(v, "a.b"); }, "[x, y]"},
    {"ColourWithoutHash", "ff0000", [](auto& f, auto& v) { f.Colour(v, "a.b"); }, "#RRGGBB"},
    {"ColourOfTwo", json::array({1, 0}), [](auto& f, auto& v) { f.Colour(v, "a.b"); }, "#RRGGBB"},
    {"ObjectFromList", json::array(), [](auto& f, auto& v) { f.Object(v, "a.b"); }, "an object"},
    {"ShortList", json::array({1}), [](auto& f, auto& v) { f.Array(v, "a.b", 2); }, "at least 2"},
};

class JsonFieldsBadValueTest : public ::testing::TestWithParam<BadField>
{
};

TEST_P(JsonFieldsBadValueTest, FailsNamingTheFileTheFieldAndTheProblem)
{
    const JsonFields fields("assets/thing.json");
    try
    {
        // If the reader returns normally, control reaches FAIL, which prints the value that was
        // wrongly accepted.
        GetParam().read(fields, GetParam().value);
        FAIL() << "accepted " << GetParam().value.dump();
    }
    catch (const Engine::JsonFieldError& e)
    {
        EXPECT_EQ(e.file(), "assets/thing.json");
        EXPECT_EQ(e.field(), "a.b");
        EXPECT_NE(e.problem().find(GetParam().problem), std::string::npos) << e.problem();
        // rfind with position 0 can match just at the start, so this is a prefix test of file,
        // field and separator.
        EXPECT_EQ(std::string(e.what()).rfind("assets/thing.json: field \"a.b\": ", 0), 0u) << e.what();
    }
}

// GoogleTest builds the test name from this text, so row names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fields, JsonFieldsBadValueTest, ::testing::ValuesIn(BadFields),
                         [](const ::testing::TestParamInfo<BadField>& c) { return std::string(c.param.name); });

TEST(JsonFieldsTest, ReadsGoodValuesAndNamesTheElementsOfAVector)
{
    const JsonFields fields("f.json");
    const json doc = fields.Parse(R"({"v": [1.5, "x"], "c": "#ff000080", "n": 4, "o": {"k": 1}})");
    EXPECT_EQ(fields.Integer(fields.Required(doc, "n", ""), "n", 0, 9), 4);
    const Engine::Color c = fields.Colour(doc["c"], "c");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128, which gives 128 / 255, about 0.502.
    EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
    try
    {
        // Element 0 is a valid number and element 1 is text, so the error must name v[1] and not
        // just v.
        fields.Vec2(doc["v"], "v");
        FAIL();
    }
    catch (const Engine::JsonFieldError& e)
    {
        EXPECT_EQ(e.field(), "v[1]");
    }
    EXPECT_THROW(fields.Required(doc["o"], "missing", "o"), Engine::JsonFieldError);
    // The document also has the key "o", which the list leaves out, so the check must throw.
    EXPECT_THROW(fields.OnlyKnown(doc, {"v", "c", "n"}, ""), Engine::JsonFieldError);
    EXPECT_THROW(fields.Parse("{not json"), Engine::EngineError);
}
} // namespace
