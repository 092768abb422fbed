// The diary view's food list over the largest personal file beside the built-in foods: a global
// search that takes everything, a sort by energy, the personal list and a local search must each
// stay well under a second.
#include "core/food/Nutrients.h"
#include "core/food/FoodCatalog.h"
#include "core/food/PersonalFoodDatabase.h"
#include "core/view/FoodListModel.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corvane;

namespace {

fs::path MakeLargestFile()
{
    // mkdtemp replaces the X's in place, so the pattern must be a writable array, not a string
    // literal.
    char pattern[] = "/tmp/corvane-bench-XXXXXX";
    const fs::path file = fs::path(::mkdtemp(pattern)) / "userfood.txt";
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < kMaxPersonalFoods; ++i) {
        // 7919 shares no factor with 32767, so no name number repeats, and the names come out of
        // order: records 0, 1 and 5 get 0, 7919 and 6828.
        out << "\"Food " << (i * 7919) % 32767 << " home made\"," << i % 250 + 1 << "," << (i * 31) % 900
            << ",4,60,18,5," << i % 90 << "\r\n";
    }
    return file;
}

// `file` is initialised before the constructor body runs, so the records are written and the
// stream closed before the catalog opens them.
struct LargestDatabase {
    fs::path file = MakeLargestFile();
    FoodCatalog foods;
    LargestDatabase() { foods.OpenPersonalFoods(file); }
    ~LargestDatabase()
    {
        // Closed first, while the folder still exists; the folder was made for this run alone and
        // goes as a whole.
        foods.ClosePersonalFoods();
        fs::remove_all(file.parent_path());
    }
};

void GlobalSearchTakingEverything(benchmark::State& state)
{
    LargestDatabase database;
    FoodBrowsingState shared;
    CFoodListModel model(shared, database.foods);
    for (auto _ : state) {
        model.SearchGlobal("!zzz");
        benchmark::DoNotOptimize(model.Lines().size());
    }
}
BENCHMARK(GlobalSearchTakingEverything)->Unit(benchmark::kMillisecond);

void SortEverythingByEnergy(benchmark::State& state)
{
    LargestDatabase database;
    FoodBrowsingState shared;
    CFoodListModel model(shared, database.foods);
    for (auto _ : state) {
        // Each iteration lists the foods afresh, untimed, so the sort never starts from its own
        // previous result.
        state.PauseTiming();
        model.SearchGlobal("!zzz");
        model.OpenSortMenu(SortDirection::Descending);
        state.ResumeTiming();
        // Only the nutrient is passed here; the direction was given to OpenSortMenu.
        model.SortFoodList(kEnergy);
    }
}
BENCHMARK(SortEverythingByEnergy)->Unit(benchmark::kMillisecond);

void ListAndSearchPersonalFoods(benchmark::State& state)
{
    LargestDatabase database;
    FoodBrowsingState shared;
    CFoodListModel model(shared, database.foods);
    for (auto _ : state) {
        model.ListPersonalFoods();
        // Every generated name contains "home", so no personal food is ruled out by its name.
        model.SearchLocal("home");
        benchmark::DoNotOptimize(model.Lines().size());
    }
}
BENCHMARK(ListAndSearchPersonalFoods)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
