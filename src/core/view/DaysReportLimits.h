#pragma once

#include "core/report/DaysReport.h"

namespace corvane {

// The preferred energy range and the recommended energy the user has stored, for the days
// report; what is not stored stays empty.
DaysReportLimits LoadDaysReportLimits();

}  // namespace corvane
