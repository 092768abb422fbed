#pragma once

// Go to Day: a calendar of the data folder's dated days. Days that have a file are shown bold;
// a double click or Enter on a day opens it.

#include "core/io/DayDate.h"

#include <QDialog>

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

}  // namespace corvane
