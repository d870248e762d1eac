#include <gtest/gtest.h>

#include <string>

#include "UserConsentManager/ArabicShaper.h"
#include "UserConsentManager/Utf8Text.h"

using UserConsentManager::ArabicShaper;
using UserConsentManager::Utf8Text;

namespace
{
struct ShapeCase
{
    const char* name;
    std::u32string logical;
    std::u32string shaped;
};

class ArabicFormsTest : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(ArabicFormsTest, TakesTheFormOfItsNeighbours)
{
    EXPECT_EQ(Utf8Text::Encode(ArabicShaper::ShapeLogical(GetParam().logical)), Utf8Text::Encode(GetParam().shaped));
}

INSTANTIATE_TEST_SUITE_P(Table, ArabicFormsTest,
                         ::testing::Values(
                             // beh (dual) and alef, dal (right-joining): isolated, initial, medial, final.
                             ShapeCase{"Isolated", U"\u0628", U"\uFE8F"},
                             ShapeCase{"InitialFinal", U"\u0628\u0628", U"\uFE91\uFE90"},
                             ShapeCase{"Medial", U"\u0628\u0628\u0628", U"\uFE91\uFE92\uFE90"},
                             ShapeCase{"RightJoiningEndsTheJoin", U"\u0628\u0627\u0628", U"\uFE91\uFE8E\uFE8F"},
                             ShapeCase{"RightJoiningBetween", U"\u062F\u0628\u062F", U"\uFEA9\uFE91\uFEAA"},
                             ShapeCase{"HamzaJoinsNothing", U"\u0628\u0621\u0628", U"\uFE8F\uFE80\uFE8F"},
                             ShapeCase{"BlankBreaksTheJoin", U"\u0628 \u0628", U"\uFE8F \uFE8F"},
                             ShapeCase{"TatweelKeepsTheJoin", U"\u0628\u0640\u0628", U"\uFE91\u0640\uFE90"},
                             ShapeCase{"LatinBetween", U"\u0628a\u0628", U"\uFE8Fa\uFE8F"},
                             // Lam-alef: isolated alone, final after a joining letter; the letter after it starts anew.
                             ShapeCase{"LamAlef", U"\u0644\u0627", U"\uFEFB"},
                             ShapeCase{"LamAlefHamza", U"\u0644\u0623", U"\uFEF7"},
                             ShapeCase{"LamAlefFinal", U"\u0628\u0644\u0625", U"\uFE91\uFEFA"},
                             ShapeCase{"Salam", U"\u0633\u0644\u0627\u0645", U"\uFEB3\uFEFC\uFEE1"},
                             ShapeCase{"LamWithoutAlef", U"\u0644\u0645", U"\uFEDF\uFEE2"},
                             // Diacritics go, and the letters around them still join.
                             ShapeCase{"DiacriticsRemoved", U"\u0628\u064E\u0628\u0651\u064F", U"\uFE91\uFE90"},
                             ShapeCase{"DiacriticBetweenLamAndAlef", U"\u0644\u064E\u0627", U"\uFEFB"},
                             ShapeCase{"Digits", U"2026", U"\u0662\u0660\u0662\u0666"}),
                         [](const ::testing::TestParamInfo<ShapeCase>& c) { return std::string(c.param.name); });

TEST(ArabicShaper, LinesComeInDisplayOrderWithLatinAndNumbersReadable)
{
    struct Case
    {
        std::string logical, visual;
    };
    const Case cases[] = {
        // salam: the letters backwards once shaped.
        {"سلام", "\uFEE1\uFEFC\uFEB3"},
        // A Latin name keeps its order inside the reversed line.
        {"سلام Nightfall", "Nightfall \uFEE1\uFEFC\uFEB3"},
        // Numbers read left to right.
        {"سلام 2026", "\u0662\u0660\u0662\u0666 \uFEE1\uFEFC\uFEB3"},
        // Each line on its own, in its place.
        {"بب\nسلام", "\uFE90\uFE91\n\uFEE1\uFEFC\uFEB3"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArabicShaper::Shape(c.logical), c.visual) << c.logical;
}
} // namespace
