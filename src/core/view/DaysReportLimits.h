#pragma once

#include "core/report/DaysReport.h"

namespace corvane {

// The preferred ranges and the recommended intake the user has stored, for the days report;
// what is not stored stays empty.
DaysReportLimits LoadDaysReportLimits();

}  // namespace corvane
