#include "core/food/TextFolding.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

struct FoldCase {
    const char* text;
    const char* lower;
    const char* folded;
    const char* words;
};

TEST(TextFoldingTest, LowersFoldsAndSplitsLikeTheSearchNeeds)
{
    const FoldCase cases[] = {
        {"Chicken, roasted, breast", "chicken, roasted, breast", "chicken, roasted, breast", "chicken roasted breast"},
        {"CAFÉ au lait", "café au lait", "cafe au lait", "cafe au lait"},
        {"Cafe\xCC\x81", "cafe\xCC\x81", "cafe", "cafe"},  // accent as a combining mark
        {"Straße", "straße", "strasse", "strasse"},
        {"ŒUFS brouillés", "œufs brouillés", "oeufs brouilles", "oeufs brouilles"},
        {"ŁÓDŹ", "łódź", "lodz", "lodz"},
        {"İzmir", "izmir", "izmir", "izmir"},
        {"ΣΟΥΒΛΑΚΙ", "σουβλακι", "σουβλακι", "σουβλακι"},  // other scripts: lower case only
        {"Milk, whole, 3.3% fat", "milk, whole, 3.3% fat", "milk, whole, 3.3% fat", "milk whole 3 3 fat"},
        {"Kellogg's 40%Bran", "kellogg's 40%bran", "kellogg's 40%bran", "kellogg s 40 bran"},
        {"Tea\xE2\x80\x94green\xC2\xA0\xC2\xBD cup", "tea\xE2\x80\x94green\xC2\xA0\xC2\xBD cup",
         "tea\xE2\x80\x94green\xC2\xA0\xC2\xBD cup", "tea green cup"},  // dash, no-break space, ½
        {"  ,;  ", "  ,;  ", "  ,;  ", ""},
        // A name in an old code page: its bytes stay as they are, inside the word.
        {"Caf\xE9 CR\xC3", "caf\xE9 cr\xC3", "caf\xE9 cr\xC3", "caf\xE9 cr\xC3"},
    };
    for (const FoldCase& c : cases) {
        EXPECT_EQ(LowerText(c.text), c.lower) << c.text;
        EXPECT_EQ(FoldText(c.text), c.folded) << c.text;
        EXPECT_EQ(FoldedWords(c.text), c.words) << c.text;
    }
}

}  // namespace
}  // namespace corvane
