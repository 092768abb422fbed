// What the user waits for in the program's windows, each figure beside a reference measured in
// the same run and iteration, so that a loaded machine slows both alike:
//   OpenDay/*          corvane --quit-after-first-paint --open DAY, against an empty day
//   MealEdit/*         I Eat, Delete, Amt. OK, quick input and switching meals with the window
//                      repainted, on a meal of 32,764 entries against an empty meal (switching:
//                      to an empty meal of the same day)
//   FoodList/*         filling, searching and sorting the food list of 961 + 31,807 foods,
//                      against a bare QListView of the same lines (one line per item)
//   StartUp            corvane --quit-after-first-paint against a bare Qt MDI window
//   TenWindows         peak memory of ten windows of 32,764 entries in one meal
// Each prints the medians of its own figure and of its reference, and their ratio.
// CORVANE_BENCH_SHORT=1 runs two iterations of each (for CI: that they run, not how fast);
// CORVANE_BENCH_DIR=FOLDER makes and keeps the measured files there.
#include "core/diary/CVelDoc.h"
#include "core/food/FoodCatalog.h"
#include "core/diary/DiaryFile.h"
#include "core/food/FoodTable.h"
#include "core/food/Nutrients.h"
#include "core/food/PersonalFoodDatabase.h"
#include "core/settings/Profile.h"
#include "core/view/AmountEntry.h"
#include "core/view/FoodListModel.h"
#include "gui/view/CFoodLineModel.h"
#include "gui/view/CFoodListBox.h"
#include "gui/view/CVelView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace corvane;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The figures of one benchmark: its own and its reference's, one of each per iteration.
struct Pairs {
    std::vector<double> own;
    std::vector<double> reference;

    void Report(benchmark::State& state, const char* unit) const
    {
        const double mine = Median(own);
        const double theirs = Median(reference);
        state.counters[std::string("median_") + unit] = mine;
        state.counters[std::string("ref_median_") + unit] = theirs;
        state.counters["ratio"] = theirs > 0 ? mine / theirs : 0;
    }
};

// ---- Files and the environment of launched programs -------------------------------------------

constexpr const char* kAnsweredProfile = "[Caloric Need]\nAge=35\nIdeal Weight=150\nActivity=5\n"
                                         "[NIP]\nF1=1800\nT1=2200\n"
                                         "[CalExp]\nCurrent Weight=150\n";

struct Workspace {
    fs::path dir;
    fs::path emptyDay, oneMealDay, sixMealsDay, personalFile;

    bool kept = false;  // CORVANE_BENCH_DIR: the files stay there, to be opened by hand

    Workspace()
    {
        char pattern[] = "/tmp/corvane-guibench-XXXXXX";
        const char* keep = std::getenv("CORVANE_BENCH_DIR");
        kept = keep != nullptr && *keep != '\0';
        dir = kept ? fs::path(keep) : fs::path(::mkdtemp(pattern));
        fs::create_directories(dir / "run");
        fs::create_directories(dir / "launch");
        fs::permissions(dir / "run", fs::perms::owner_all, fs::perm_options::replace);
        std::ofstream(dir / "corvane.INI") << kAnsweredProfile;
        emptyDay = WriteDay("empty.qvd", 0, 1);
        oneMealDay = WriteDay("one-meal.qvd", kMaxDiaryEntries, 1);
        sixMealsDay = WriteDay("six-meals.qvd", kMaxDiaryEntries, kMealCount);
        personalFile = dir / "userfood.txt";
        std::ofstream out(personalFile, std::ios::binary);
        for (int i = 0; i < kMaxPersonalFoods; ++i) {
            out << "\"Food " << (i * 7919) % 32767 << " home made\"," << i % 250 + 1 << "," << (i * 31) % 900
                << ",4,60,18,5," << i % 90 << "\r\n";
        }
    }
    ~Workspace()
    {
        if (!kept)
            fs::remove_all(dir);
    }

    // `entries` entries over `meals` meals, cycling through the built-in foods (whose lines have
    // every length the table has, so some wrap).
    fs::path WriteDay(const char* name, int entries, int meals) const
    {
        CVelDoc day;
        for (int i = 0; i < entries; ++i)
            day.meal(i % meals).Add(static_cast<int16_t>(i % kBuiltInFoodCount), 100);
        const fs::path path = dir / name;
        if (!day.OnSaveDocument(path))
            std::abort();
        return path;
    }
};

Workspace& Files()
{
    static Workspace workspace;
    return workspace;
}

struct Run {
    double milliseconds = 0;  // from the start until the first window was painted
    double peakMiB = 0;
};

// Starts a program with the workspace's profile and runtime folder and waits for it.
Run Launch(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> environment = {
        "QT_QPA_PLATFORM=offscreen",
        "CORVANE_PROFILE=" + (Files().dir / "corvane.INI").string(),
        "XDG_RUNTIME_DIR=" + (Files().dir / "run").string(),
        "XDG_CONFIG_HOME=" + (Files().dir / "config").string(),
        "XDG_DATA_HOME=" + (Files().dir / "data").string(),
        "HOME=" + Files().dir.string(),
        "PATH=/usr/bin:/bin",
    };
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0)
        std::abort();
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        // A folder of its own: a start folder holding personal foods would ask to move them in.
        if (::chdir((Files().dir / "launch").c_str()) != 0)
            ::_exit(126);
        // A program waiting for an answer would never quit: the alarm outlives exec and ends it.
        ::alarm(120);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<size_t>(n));
    ::close(output[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s exited with status %d%s\n", program.c_str(), status,
                     WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? " (did not quit: a question waiting?)" : "");
        std::abort();
    }
    // "first paint at 12345.678 ms" on the monotonic clock, which is the steady clock here.
    const size_t at = printed.find("first paint at ");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s did not say when it was painted\n", program.c_str());
        std::abort();
    }
    const double painted = std::strtod(printed.c_str() + at + 15, nullptr);
    const double started = std::chrono::duration<double, std::milli>(start.time_since_epoch()).count();
    return {painted - started, static_cast<double>(usage.ru_maxrss) / 1024};
}

Run LaunchCorvane(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "--quit-after-first-paint");
    return Launch(CORVANE_EXE, arguments);
}

// ---- Launched programs ------------------------------------------------------------------------

void OpenDay(benchmark::State& state, const fs::path* day)
{
    Pairs pairs;
    for (auto _ : state) {
        const Run own = LaunchCorvane({"--open", day->string()});
        const Run reference = LaunchCorvane({"--open", Files().emptyDay.string()});
        state.SetIterationTime(own.milliseconds / 1000);
        pairs.own.push_back(own.milliseconds);
        pairs.reference.push_back(reference.milliseconds);
    }
    pairs.Report(state, "ms");
}

void StartUp(benchmark::State& state)
{
    Pairs time, memory;
    for (auto _ : state) {
        const Run own = LaunchCorvane({});
        const Run reference = Launch(BARE_MDI_EXE, {});
        state.SetIterationTime(own.milliseconds / 1000);
        time.own.push_back(own.milliseconds);
        time.reference.push_back(reference.milliseconds);
        memory.own.push_back(own.peakMiB);
        memory.reference.push_back(reference.peakMiB);
    }
    time.Report(state, "ms");
    state.counters["peak_MiB"] = Median(memory.own);
    state.counters["ref_peak_MiB"] = Median(memory.reference);
    state.counters["memory_ratio"] = Median(memory.own) / Median(memory.reference);
}

void TenWindows(benchmark::State& state)
{
    std::vector<std::string> arguments;
    // Ten files: a file already open only brings its window to the front.
    for (int i = 0; i < 10; ++i) {
        const fs::path copy = Files().dir / ("one-meal-" + std::to_string(i) + ".qvd");
        fs::copy_file(Files().oneMealDay, copy, fs::copy_options::overwrite_existing);
        arguments.push_back("--open");
        arguments.push_back(copy.string());
    }
    Pairs memory;
    for (auto _ : state) {
        const Run own = LaunchCorvane(arguments);
        const Run reference = Launch(BARE_MDI_EXE, {});
        state.SetIterationTime(own.milliseconds / 1000);
        memory.own.push_back(own.peakMiB);
        memory.reference.push_back(reference.peakMiB);
    }
    memory.Report(state, "peak_MiB");
}

// ---- The diary window in this process ---------------------------------------------------------

// Lets the window lay out and repaint what an operation changed.
void Settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

double TimeMs(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    Settle();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct ShownView {
    std::unique_ptr<CVelDoc> day = std::make_unique<CVelDoc>();
    DiarySession session;
    FoodCatalog foods;  // built-in foods only
    Profile profile{Files().dir / "corvane.INI"};
    std::unique_ptr<CVelView> view;

    explicit ShownView(const fs::path& file)
    {
        if (!day->OnOpenDocument(file))
            std::abort();
        view = std::make_unique<CVelView>(*day, session, foods, profile);
        view->resize(790, 620);
        view->show();
        view->foodList()->setCurrentRow(1);
        Settle();
    }
};

struct MealEditCase {
    std::function<void(CVelView&)> prepare;  // not timed
    std::function<void(CVelView&)> edit;     // timed, with the repaint
    std::function<void(CVelView&)> restore;  // not timed: the meal as before
};

void MealEdit(benchmark::State& state, const MealEditCase* edit)
{
    ShownView large(Files().oneMealDay);
    ShownView empty(Files().emptyDay);
    Pairs pairs;
    for (auto _ : state) {
        for (ShownView* shown : {&large, &empty}) {
            CVelView& view = *shown->view;
            edit->prepare(view);
            Settle();
            const double ms = TimeMs([&] { edit->edit(view); });
            edit->restore(view);
            Settle();
            (shown == &large ? pairs.own : pairs.reference).push_back(ms);
        }
        state.SetIterationTime(pairs.own.back() / 1000);
    }
    pairs.Report(state, "ms");
}

void Nothing(CVelView&) {}
// The empty meal has no entry to delete or change: it gets one first, like the large one has.
void SelectFirstEntry(CVelView& view)
{
    if (view.mealList()->count() == 0)
        view.EatSelectedFood();
    view.mealList()->setCurrentRow(0);
}
void RemoveAddedEntry(CVelView& view)
{
    view.mealList()->setCurrentRow(view.mealList()->count() - 1);
    view.DeleteEntry();
}

const MealEditCase kEat{Nothing, [](CVelView& view) { view.EatSelectedFood(); }, RemoveAddedEntry};
const MealEditCase kDelete{SelectFirstEntry, [](CVelView& view) { view.DeleteEntry(); },
                           [](CVelView& view) { view.EatSelectedFood(); }};
const MealEditCase kAmountOk{[](CVelView& view) {
                                 SelectFirstEntry(view);
                                 view.amountField()->setText(view.amountField()->text() == "150g" ? "120g" : "150g");
                             },
                             [](CVelView& view) { view.ApplyAmount(); }, Nothing};
const MealEditCase kQuickInput{
    [](CVelView& view) {
        SelectFirstEntry(view);
        view.amountField()->setText("1g");
        view.ApplyAmount();
    },
    [](CVelView& view) { view.QuickInput(GetQuickInputItems(QuickInputMenu::Servings).at(2).command); }, Nothing};

// Switching to the meal of 32,764 entries against switching to an empty meal of the same day
// (from the other one each time), so both change the list and the meal's totals.
void SwitchMeal(benchmark::State& state)
{
    ShownView large(Files().oneMealDay);
    QComboBox* meals = large.view->mealSelector();
    Pairs pairs;
    for (auto _ : state) {
        meals->setCurrentIndex(1);
        Settle();
        pairs.own.push_back(TimeMs([&] { meals->setCurrentIndex(0); }));
        pairs.reference.push_back(TimeMs([&] { meals->setCurrentIndex(1); }));
        state.SetIterationTime(pairs.own.back() / 1000);
    }
    pairs.Report(state, "ms");
}

// ---- The food list ----------------------------------------------------------------------------

struct FoodListCase {
    std::function<void(CFoodListModel&)> prepare;  // not timed
    std::function<void(CFoodListModel&)> change;   // timed, with showing the lines
};

void FoodList(benchmark::State& state, const FoodListCase* list)
{
    FoodCatalog foods;
    foods.OpenPersonalFoods(Files().personalFile);
    FoodBrowsingState shared;
    CFoodListModel model(shared, foods);
    CFoodListBox box(foods);
    QListView bare;
    QStringListModel bareLines;
    bare.setUniformItemSizes(true);
    bare.setModel(&bareLines);
    for (QWidget* widget : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&bare)}) {
        widget->resize(380, 560);
        widget->show();
    }
    Settle();
    Pairs pairs;
    for (auto _ : state) {
        list->prepare(model);
        box.ShowModel(model);
        Settle();
        pairs.own.push_back(TimeMs([&] {
            list->change(model);
            box.ShowModel(model);
            box.scrollTo(box.currentIndex());
        }));
        list->prepare(model);
        bareLines.setStringList({});
        Settle();
        pairs.reference.push_back(TimeMs([&] {
            list->change(model);
            QStringList lines;
            lines.reserve(static_cast<qsizetype>(model.Lines().size()));
            for (const FoodListLine& line : model.Lines())
                lines.append(QString::fromStdString(GetListLineDisplayText(line.text)));
            bareLines.setStringList(lines);
            bare.setCurrentIndex(bareLines.index(std::max(0, model.Selection())));
        }));
        state.SetIterationTime(pairs.own.back() / 1000);
    }
    state.counters["lines"] = static_cast<double>(model.Lines().size());
    pairs.Report(state, "ms");
}

void FillFirstGroup(CFoodListModel& model) { model.FillGroup(0); }
void ListEverything(CFoodListModel& model) { model.SearchGlobal("!zzz"); }

const FoodListCase kFill{FillFirstGroup, ListEverything};
const FoodListCase kSearch{ListEverything, [](CFoodListModel& model) { model.SearchLocal("home"); }};
const FoodListCase kSort{[](CFoodListModel& model) {
                             ListEverything(model);
                             model.OpenSortMenu(SortDirection::Descending);
                         },
                         [](CFoodListModel& model) { model.SortFoodList(kEnergy); }};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_RUNTIME_DIR", (Files().dir / "run").c_str(), 0);
    QApplication app(argc, argv);

    const char* shortRun = std::getenv("CORVANE_BENCH_SHORT");
    const char* chosen = std::getenv("CORVANE_BENCH_ITERATIONS");  // for profiling one of them
    const int iterations = chosen != nullptr && std::atoi(chosen) > 0                     ? std::atoi(chosen)
                           : shortRun != nullptr && *shortRun != '\0' && *shortRun != '0' ? 2
                                                                                          : 15;
    const auto add = [iterations](const char* name, auto function, auto... arguments) {
        benchmark::RegisterBenchmark(name, function, arguments...)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("OpenDay/OneMealOf32764", OpenDay, &Files().oneMealDay);
    add("OpenDay/SixMealsOf32764", OpenDay, &Files().sixMealsDay);
    add("MealEdit/IEat", MealEdit, &kEat);
    add("MealEdit/Delete", MealEdit, &kDelete);
    add("MealEdit/AmountOk", MealEdit, &kAmountOk);
    add("MealEdit/QuickInput", MealEdit, &kQuickInput);
    add("MealEdit/SwitchMeal", SwitchMeal);
    add("FoodList/Fill", FoodList, &kFill);
    add("FoodList/Search", FoodList, &kSearch);
    add("FoodList/Sort", FoodList, &kSort);
    add("StartUp", StartUp);
    add("TenWindows", TenWindows);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
