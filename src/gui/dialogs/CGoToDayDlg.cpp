/*
 * Shows a calendar with the days that have a diary marked, and supplies the helpers that turn
 * diary names and dates into list texts. The constructor marks the days, selects the current one
 * and ties activation of a day and the Open button to accept; the caller then reads SelectedDay.
 * Dates cross between DayDate and QDate through the two converters. DiaryListText builds its dated
 * titles with DatedDayTitle.
 */
#include "gui/dialogs/CGoToDayDlg.h"

#include "core/io/DataFolder.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QCoreApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace corvane {

// The chrono month and day convert explicitly to unsigned only, hence the double casts.
QDate ToQDate(DayDate day)
{
    return QDate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                 static_cast<int>(static_cast<unsigned>(day.day())));
}

// An invalid QDate reports 0 for year, month and day, so the result is then no real date either.
DayDate FromQDate(QDate date)
{
    return DayDate{std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
                   std::chrono::day(static_cast<unsigned>(date.day()))};
}

QString DatedDayTitle(DayDate day, const QString& fileName)
{
    // The locale's long order with short names: "Thu, 24 Dec 2026", "Do., 24. Dez. 2026".
    const QLocale locale;
    // Order and punctuation stay the locale's own and just the field widths shrink: "dddd, d MMMM
    // yyyy" becomes "ddd, d MMM yyyy".
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.replace(QStringLiteral("dddd"), QStringLiteral("ddd"))
        .replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return QStringLiteral("%1 (%2)").arg(locale.toString(ToQDate(day), format), fileName);
}

QString DiaryListText(const std::filesystem::path& name)
{
    const QString text = QFile::decodeName(name.c_str());
    // The parent must equal kDaysFolder exactly; a path with another parent, or a name that gives
    // no day, is listed as it stands.
    if (name.parent_path() == DataFolder::kDaysFolder) {
        if (const std::optional<DayDate> day = DayFromFileName(name.filename().string()))
            return DatedDayTitle(*day, QFile::decodeName(name.filename().c_str()));
    }
    return text;
}

std::vector<std::filesystem::path> AskForOtherDiaries(QWidget* parent)
{
    std::vector<std::filesystem::path> files;
    const QStringList picked = QFileDialog::getOpenFileNames(
        parent, QCoreApplication::translate("corvane::CGoToDayDlg", "Other Files"), QString(),
        QStringLiteral("Quillet (*.qvd);;") + QCoreApplication::translate("corvane::CGoToDayDlg", "All Files (*)"));
    // Absolute paths keep the files reachable if the current folder changes later.
    for (const QString& path : picked)
        files.emplace_back(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
    return files;
}

CGoToDayDlg::CGoToDayDlg(const std::vector<DayDate>& daysWithFiles, DayDate current, QWidget* parent) : QDialog(parent)
{
    PrepareToolDialog(this, tr("Go to Day"));
    setWhatsThis(tr("<b>Go to Day</b><p>Days in bold have a diary file. Double-click a day or press "
                    "Enter to open it.</p>"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setGridVisible(true);
    QTextCharFormat withFile;
    withFile.setFontWeight(QFont::Bold);
    withFile.setForeground(QColor(0x1f, 0x6f, 0x2a));
    // Each day must be a real date: an invalid one becomes a null QDate, for which Qt clears the
    // formats set so far.
    for (const DayDate day : daysWithFiles)
        m_calendar->setDateTextFormat(ToQDate(day), withFile);
    m_calendar->setSelectedDate(ToQDate(current));
    // Reuses the dialog's help text, so it has to follow the setWhatsThis call above.
    m_calendar->setWhatsThis(whatsThis());
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* hint = new QLabel(tr("Days in bold have a diary file."), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    m_calendar->setFocus();
}

DayDate CGoToDayDlg::SelectedDay() const { return FromQDate(m_calendar->selectedDate()); }

}  // namespace corvane
