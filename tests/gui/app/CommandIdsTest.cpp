#include "gui/app/CommandTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace corvane {
namespace {

// Each command number means one thing: no two names in the list of numbers share a value
// (except a range's named end, like the last recent file), and no number has two entries in
// the command table.
TEST(CommandIds, EveryNumberIsOneCommand)
{
    std::ifstream file(CORVANE_TEST_DATA "/../../src/gui/app/CommandIds.h");
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::regex constant(R"(\n\s+(\w+) = (\d+),)");
    std::map<int, std::string> byValue;
    int count = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it) {
        ++count;
        const int value = std::stoi((*it)[2]);
        const std::string name = (*it)[1];
        const auto [existing, inserted] = byValue.emplace(value, name);
        EXPECT_TRUE(inserted) << name << " and " << existing->second << " are both " << value;
    }
    EXPECT_GT(count, 50);

    std::set<CommandId> ids;
    for (const CommandInfo& info : AllCommands())
        EXPECT_TRUE(ids.insert(info.id).second) << "two entries for " << info.id;
}

}  // namespace
}  // namespace corvane
