/*
 * Checks how text becomes one CSV cell. The apostrophe against formulas goes in before the
 * quoting: a leading carriage return gets both, a leading tab only the apostrophe, and an equals
 * sign further in gets neither.
 */
#include "core/io/Csv.h"

#include <gtest/gtest.h>

using namespace corvane;

TEST(Csv, TextCellsAreQuotedAndNeverFormulas)
{
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"Swiss cheese", "Swiss cheese"},
        {"", ""},
        {"Cheese, Swiss", "\"Cheese, Swiss\""},
        {"we\"ird", "\"we\"\"ird\""},
        {"two\nlines", "\"two\nlines\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"=1+2", "'=1+2"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcmd", "'\tcmd"},
        {"\rcmd", "\"'\rcmd\""},
        {"a=b", "a=b"},
        {"'quoted", "'quoted"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvTextCell(c.text), c.cell) << c.text;
    }
}
