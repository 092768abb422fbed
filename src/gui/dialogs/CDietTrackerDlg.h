#pragma once

#include "core/trackers/CDietTrackerModel.h"
#include "core/settings/Profile.h"

#include <QDialog>

#include <filesystem>
#include <vector>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class CChart;

// "Diet Tracker": per user of "dt.dat", the calories from protein, carbohydrate and fat of the
// diary days the user records, as a chart. The rules are CDietTrackerModel's.
class CDietTrackerDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_GRAPH1 = 1000,
        IDC_USERS = 1001,
        IDC_DELETEUSER = 1007,
        IDC_ADDUSER = 1008,
        IDC_NAME = 1010,
        IDC_DIARYFILES = 1013,
        IDC_ADDFILE = 1004,
        IDC_DELETELAST = 1005,
        IDC_CLEARALL = 1006,
        IDC_PERCENT = 1015,
        IDC_CHARTTYPE = 1014,
        IDC_PRINTGRAPH = 136,
        IDC_DAYS = 1011,
        IDC_SAVE = 1012,
    };

    // Works in the current folder, or in `folder` ("dt.dat" and the diaries listed); the diaries
    // of `moreFolders` (the folders of the open diary windows) are listed too, their foods looked
    // up in `foods`.
    explicit CDietTrackerDlg(FoodCatalog& foods, const Profile& profile, QWidget* parent = nullptr);
    CDietTrackerDlg(FoodCatalog& foods, const Profile& profile, std::filesystem::path folder, QWidget* parent,
                    std::vector<std::filesystem::path> moreFolders = {});

    const CDietTrackerModel& model() const { return m_model; }

    // "Other Files...": lists diaries from elsewhere after the folder's own and selects the last.
    void AddOtherFiles(const std::vector<std::filesystem::path>& files);

public slots:
    // Saves, then closes; a failed save keeps the dialog open so nothing is lost.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ChartTarget;

    // The steps of building the dialog: the chart, the "User" and "Diet Recording" groups, the
    // chart row, the closing buttons; then the signals.
    void CreateControls();
    QGroupBox* CreateUserGroup();
    QGroupBox* CreateRecordGroup();
    QHBoxLayout* CreateChartRow();
    void ConnectControls();
    QPushButton* MakeButton(const QString& text, const char* objectName, int controlId);
    void FillLists();
    void ShowState();

    void OnUserChosen(int index);
    void OnAddUser();
    void OnDeleteUser();
    void OnAddFile();
    void OnDeleteLastEntry();
    void OnClearAll();
    void OnPercent();
    void OnChartType(int index);
    void OnPrintGraph();
    bool OnSave();

    FoodCatalog& m_foods;
    const Profile& m_profile;
    CDietTrackerModel m_model;
    bool m_openProblemShown = false;

    CChart* m_chart = nullptr;
    QComboBox* m_users = nullptr;
    QPushButton* m_deleteUser = nullptr;
    QPushButton* m_addUser = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_diaryFiles = nullptr;
    QPushButton* m_addFile = nullptr;
    QPushButton* m_otherFiles = nullptr;
    QPushButton* m_deleteLast = nullptr;
    QPushButton* m_clearAll = nullptr;
    QPushButton* m_percent = nullptr;
    QComboBox* m_chartType = nullptr;
    QPushButton* m_printGraph = nullptr;
    QLabel* m_days = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace corvane
