// Listing every personal food, as the food list and the name search do, must stay quick even for
// the largest file: one lookup per name and per values, within one operation (the file checked
// once). The file has 32,767 records; only the first 31,807 have a food number and are listed.
#include "core/food/PersonalFoodDatabase.h"
#include "core/food/FoodCatalog.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace corvane;

namespace {

constexpr int kLines = 32767;

fs::path MakeFile()
{
    char pattern[] = "/tmp/corvane-bench-XXXXXX";
    const fs::path dir = ::mkdtemp(pattern);
    const fs::path file = dir / "userfood.txt";
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < kLines; ++i) {
        // Names in an order other than the file's, so that sorting has work to do.
        out << "\"Food " << (i * 7919) % kLines << " home made\"," << i % 250 + 1 << ",155,4,60,18,5," << i % 90
            << "\r\n";
    }
    return file;
}

void ListAndSortPersonalFoods(benchmark::State& state)
{
    const fs::path file = MakeFile();
    FoodCatalog foods;
    foods.OpenPersonalFoods(file);
    const int count = foods.GetPersonalFoodCount();
    for (auto _ : state) {
        std::vector<std::pair<std::string, int16_t>> list;
        list.reserve(static_cast<size_t>(count));
        int64_t energy = 0;
        const PersonalFoodOperation operation(foods.Personal());
        for (int i = 0; i < count; ++i) {
            const auto food = static_cast<int16_t>(kFirstPersonalFood + i);
            list.emplace_back(foods.GetPersonalFoodName(food), food);
            energy += foods.GetPersonalFoodValues(food)[kEnergy];
        }
        std::sort(list.begin(), list.end());
        benchmark::DoNotOptimize(list.data());
        benchmark::DoNotOptimize(energy);
    }
    state.counters["records"] = kLines;
    state.counters["foods"] = count;
    state.counters["file_checks"] = static_cast<double>(foods.Personal().CheckCount());
    state.counters["scans"] = static_cast<double>(foods.Personal().ScanCount());
    foods.ClosePersonalFoods();
    fs::remove_all(file.parent_path());
}

void OpenAndCount(benchmark::State& state)
{
    const fs::path file = MakeFile();
    for (auto _ : state) {
        PersonalFoodDatabase database;
        database.Open(file);
        benchmark::DoNotOptimize(database.Count());
    }
    fs::remove_all(file.parent_path());
}

}  // namespace

BENCHMARK(ListAndSortPersonalFoods)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndCount)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
