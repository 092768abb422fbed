#pragma once

// Go to Day: a calendar of the data folder's dated days. Days that have a file are shown bold;
// a double click or Enter on a day opens it.

#include "core/io/DayDate.h"

#include <QDialog>

#include <filesystem>
#include <optional>
#include <vector>

class QCalendarWidget;

namespace corvane {

class CGoToDayDlg : public QDialog {
    Q_OBJECT
public:
    CGoToDayDlg(const std::vector<DayDate>& daysWithFiles, DayDate current, QWidget* parent = nullptr);

    QCalendarWidget* calendar() const { return m_calendar; }
    // The day chosen, once the dialog was accepted.
    DayDate SelectedDay() const;

private:
    QCalendarWidget* m_calendar = nullptr;
};

QDate ToQDate(DayDate day);
DayDate FromQDate(QDate date);

// "Thu, 24 Dec 2026 (2026-12-24.qvd)": the date in the user's locale, short names, and the file.
QString DatedDayTitle(DayDate day, const QString& fileName);
// How the plan and the diet tracker list a diary: a dated day ("days/2026-12-24.qvd") with its
// date, any other by its name as the system spells it.
QString DiaryListText(const std::filesystem::path& name);
// "Other Files...": the diaries the user picks anywhere, as paths of this system (none on cancel).
std::vector<std::filesystem::path> AskForOtherDiaries(QWidget* parent);

}  // namespace corvane
