// The word search over every built-in food and the largest personal file (31,807 names, already
// read into memory), beside the name search over the same strings as the reference. The target
// is 20 ms for a word search.
#include "core/food/FoodSearch.h"
#include "core/food/FoodTable.h"
#include "core/food/PersonalFoodDatabase.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace corvane;

namespace {

// Names of the shape people give their foods: a few words, some of them the built-in foods' own.
std::vector<std::string> PersonalStrings()
{
    std::vector<std::string> strings;
    strings.reserve(kMaxPersonalFoods);
    for (int i = 0; i < kMaxPersonalFoods; ++i) {
        const std::string builtIn(GetBuiltInFoodName(i % kBuiltInFoodCount));
        strings.push_back(std::to_string(kFirstPersonalFood + i) + ";Home made " + builtIn + " No. " +
                          std::to_string(i));
    }
    return strings;
}

void Search(benchmark::State& state, const char* typed, SearchMethod method)
{
    const std::vector<std::string> personal = PersonalStrings();
    const SearchText search = *ParseSearchText(typed);
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        SearchFoodsIn(personal, search, method, [&](int16_t, std::string_view) {
            ++found;
            return true;
        });
        benchmark::DoNotOptimize(found);
    }
    state.counters["foods"] = static_cast<double>(found);
}

}  // namespace

BENCHMARK_CAPTURE(Search, words_chicken_breast, "chicken breast", SearchMethod::Words)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, name_chicken_breast, "chicken breast", SearchMethod::Name)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, words_whole_milk, "whole milk", SearchMethod::Words)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, name_whole_milk, "whole milk", SearchMethod::Name)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, words_nothing, "xyzzy plugh", SearchMethod::Words)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, name_then_words_nothing, "xyzzy plugh", SearchMethod::NameThenWords)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, name_nothing, "xyzzy plugh", SearchMethod::Name)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
