#pragma once

#include "core/food/Nutrients.h"
#include "core/plan/CWeightControlPlanModel.h"
#include "core/units/Units.h"
#include "core/report/ReportCanvas.h"

#include <string>
#include <vector>

namespace corvane {

// What the weight control plan printout shows: every plan day with its totals, read anew, and
// the plan's status and projection as the dialog last computed them.
struct PlanReport {
    struct Entry {
        std::string fileName;
        CNutrients totals;
    };
    std::vector<Entry> entries;
    WeightControlPlanSettings settings;
    int32_t maintenanceCalories = 0;
    int32_t averageEnergy = 0;
    uint16_t fatPercent = 0;
    WeightProjection projection;
    DisplayUnits units;  // of the printed weights and energies; the plan's numbers stay in lb and kcal
};

// Reads the plan's files again for their lines. The plan must not be empty.
PlanReport MakePlanReport(const CWeightControlPlanModel& model);

// Where the printout's parts go on a page: margins of 0.8 inch at the sides and 0.6 inch at the
// top, a column of names over a quarter of the width, seven number columns over the rest.
struct PlanReportMetrics {
    int left = 0, top = 0, width = 0, line = 0, columns = 0, columnWidth = 0;
    int bottom = 0;  // lines stop here (the top margin again at the foot of the page)
};
PlanReportMetrics ComputePlanReportMetrics(const ReportCanvas& canvas);

// The texts of the printout.
namespace plan_report {
inline constexpr const char* kTitle = "Quillet - Weight Control Plan";
inline constexpr const char* kFileName = "File name";
inline constexpr const char* kWidestLabel = "Your activity level [1 = sedentary to 10 = strenuous]: ";
}  // namespace plan_report

// Lays the report out on the canvas, one page as long as it fits. Days that run past the foot of
// the page continue on a new page under the headings again, and the summary moves to a page of
// its own when it would not fit under the last day. Returns the number of pages, 0 when the
// canvas could not start a new page.
int LayOutPlanReport(const PlanReport& report, ReportCanvas& canvas);

}  // namespace corvane
