#pragma once

#include "core/plan/CWeightControlPlanModel.h"

#include "core/units/Units.h"

#include <QDialog>
#include <QPrinter>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace corvane {

class ReportFont;

class CQuantityEdit;

class C3DButton;
class CSpinButton;

// "Weight Control Plan": diary days of the current folder picked into a plan, set against the
// calories that keep the current weight. The rules are CWeightControlPlanModel's.
class CWeightControlPlanDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_DIARYFILES = 129,
        IDC_ADDTOPLAN = 131,
        IDC_PLAN = 142,
        IDC_REMOVEFROMPLAN = 130,
        IDC_CMDGRAPH = 218,
        IDC_PRINTPLAN = 136,
        IDC_WEIGHT = 145,
        IDC_SPINWEIGHT = 154,
        IDC_ACTIVITY = 146,
        IDC_SPINACTIVITY = 155,
        IDC_MAINTENANCE = 147,
        IDC_AVERAGEENERGY = 156,
        IDC_FATPERCENT = 157,
        IDC_PLANDAYS = 158,
        IDC_DIRECTION = 159,
        IDC_PERWEEK = 148,
        IDC_PERMONTH = 149,
        IDC_PERQUARTER = 150,
        IDC_PROJECTEDWEIGHT = 151,
        IDC_DAYS = 152,
        IDC_SPINDAY = 134,
    };

    // Lists the diary files of the current folder, their foods looked up in `foods`.
    explicit CWeightControlPlanDlg(FoodCatalog& foods, Profile& profile, QWidget* parent = nullptr);
    // The diary files of `folder`, then those of `moreFolders` (the folders of the open diary
    // windows). "&Print Plan" prints on `printer`, the program's printer (one of its own when null),
    // in `reportFont`, the program's report font (the plan's own font when null or not made yet).
    CWeightControlPlanDlg(FoodCatalog& foods, Profile& profile, std::filesystem::path folder, QWidget* parent,
                          QPrinter* printer = nullptr, const std::vector<std::filesystem::path>& moreFolders = {},
                          const ReportFont* reportFont = nullptr);

    const CWeightControlPlanModel& model() const { return m_model; }

    // "Other Files...": lists diaries from elsewhere after the folder's own and selects the last.
    void AddOtherFiles(const std::vector<std::filesystem::path>& files);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PlanSpins {
        CSpinButton* weight;
        CSpinButton* activity;
        CSpinButton* days;
    };
    // The steps of building the dialog: the two lists with their buttons, the value fields, the
    // spins, the rows about the person, the projection and the projected weight, the buttons.
    void CreateControls();
    QGridLayout* CreateDiaryLists();
    void CreateFields();
    PlanSpins CreateSpins();
    QGridLayout* CreatePersonRows(const PlanSpins& spins);
    QGridLayout* CreateProjectionRows();
    QHBoxLayout* CreateProjectedWeightRow(CSpinButton* daySpin);
    QDialogButtonBox* CreateButtons(QPushButton*& done);
    QLabel* MakeLabel(const char* text);
    QLabel* WeightLabel(const char* pounds, const QString& kilograms);
    void BindEvents();
    void OnAdd();
    void OnRemove();
    void OnChart();
    void OnPrint();
    void OnSpin(bool (CWeightControlPlanModel::*spin)(SpinStep), SpinStep step);
    void OnWeightSpin(SpinStep step);
    void ConnectTypedValues();
    void ShowSettings();
    void ShowPlan();

    Profile& m_profile;
    CWeightControlPlanModel m_model;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_ownPrinter;
    const ReportFont* m_reportFont = nullptr;
    QListWidget* m_diaryFiles = nullptr;
    QListWidget* m_plan = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_otherFiles = nullptr;
    QPushButton* m_remove = nullptr;
    C3DButton* m_chart = nullptr;
    QPushButton* m_print = nullptr;
    DisplayUnits m_units;  // of the weights and the energies shown
    CQuantityEdit* m_weight = nullptr;
    CQuantityEdit* m_activity = nullptr;
    QLabel* m_maintenance = nullptr;
    QLabel* m_averageEnergy = nullptr;
    QLabel* m_fatPercent = nullptr;
    QLabel* m_planDays = nullptr;
    QLabel* m_direction = nullptr;
    QLabel* m_perWeek = nullptr;
    QLabel* m_perMonth = nullptr;
    QLabel* m_perQuarter = nullptr;
    QLabel* m_projectedWeight = nullptr;
    CQuantityEdit* m_days = nullptr;
};

}  // namespace corvane
