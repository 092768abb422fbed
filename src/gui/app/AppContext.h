#pragma once

// What the windows of one running program share: the settings profile, the command router the menus run
// through, the foods (built-in and personal) every window lists and totals, the
// printer that Print Setup changes and every printout uses, the report font, the data folder of the user's files,
// the units quantities are shown in, whose turn it is to ask the first-run questions, the meal
// clipboard and view options of the diary views, and the news
// that a setting every diary view draws from (or the personal food file) has changed. CVelApp owns the one instance and hands it to the main window, which passes it on to
// the diary windows and the tool commands; nothing reaches it through a global.

#include "core/food/FoodCatalog.h"
#include "core/io/DataFolder.h"
#include "core/report/ReportFont.h"
#include "core/settings/Profile.h"
#include "core/units/Units.h"
#include "core/view/DiarySession.h"
#include "gui/app/CommandRouter.h"
#include "gui/dialogs/CalculatorStartup.h"

#include <QObject>
#include <QPrinter>

#include <filesystem>
#include <memory>

namespace corvane {

class AppContext : public QObject {
    Q_OBJECT
public:
    explicit AppContext(std::filesystem::path profilePath) : m_profile(std::move(profilePath)) {}

    // The settings: every window, dialog and model that reads or writes one is handed this.
    Profile& profile() { return m_profile; }
    CommandRouter& router() { return m_router; }
    // The built-in and personal foods; CVelApp opens the personal food file of the data folder
    // at start and closes it at the end.
    FoodCatalog& foods() { return m_foods; }
    // Made when first asked for: a printer loads the print system's plugin and libraries, which
    // the start has no use for.
    QPrinter& printer()
    {
        if (!m_printer)
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *m_printer;
    }
    // The font every printout of the run uses (Options > Choose Printer Font).
    ReportFont& reportFont() { return m_reportFont; }
    FirstRunQuestions& firstRunQuestions() { return m_firstRun; }
    // The meal clipboard and the options every diary view shares; each view gets it when made.
    DiarySession& diarySession() { return m_diarySession; }
    // Resolved once at start (see ResolveDataFolder); the trackers, the plan and the dated days
    // work in it.
    DataFolder& dataFolder() { return m_dataFolder; }
    const DataFolder& dataFolder() const { return m_dataFolder; }

    // The units of what the windows show and take (Options > Units); the files keep their own.
    const DisplayUnits& displayUnits() const { return m_units; }
    void SetDisplayUnits(const DisplayUnits& units)
    {
        if (units == m_units)
            return;
        m_units = units;
        emit displayUnitsChanged();
    }

public slots:
    // The caloric need, the preferred intake, the fat warning level or the screen colour may have
    // changed: every open diary view draws its panel again.
    void NotifyDiarySettingsChanged() { emit diarySettingsChanged(); }
    // The personal food file was written: open days total their entries again.
    void NotifyPersonalFoodsChanged() { emit personalFoodsChanged(); }

signals:
    void diarySettingsChanged();
    void personalFoodsChanged();
    void displayUnitsChanged();

private:
    Profile m_profile;
    CommandRouter m_router;
    FoodCatalog m_foods;
    std::unique_ptr<QPrinter> m_printer;
    ReportFont m_reportFont;
    FirstRunQuestions m_firstRun;
    DiarySession m_diarySession;
    DataFolder m_dataFolder;
    DisplayUnits m_units;
};

}  // namespace corvane
