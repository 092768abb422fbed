#pragma once

#include "core/report/DaysReport.h"
#include "core/settings/Profile.h"

namespace corvane {

// The preferred ranges and the recommended intake the user has stored, for the days report;
// what is not stored stays empty.
DaysReportLimits LoadDaysReportLimits(const Profile& profile);

}  // namespace corvane
