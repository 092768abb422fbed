#pragma once

#include "core/trackers/CWeightTrackerModel.h"

#include <QDialog>

#include <filesystem>

class QComboBox;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class CChart;

// "Weight Tracker": the users of "wt.dat", one weight a week for the chosen user, the chart of
// that history and its printout. A click on the dialog's background offers the weights around
// the last one (QuickAdd). The rules are CWeightTrackerModel's.
class CWeightTrackerDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_GRAPH1 = 1000,
        IDC_USERS = 1001,
        IDC_CHARTTYPE = 1002,
        IDC_WEIGHT = 1003,
        IDC_ADDWEIGHT = 1004,
        IDC_DELETELAST = 1005,
        IDC_CLEARALL = 1006,
        IDC_DELETEUSER = 1007,
        IDC_ADDUSER = 1008,
        IDC_NEWUSER = 1010,
        IDC_ENTRIES = 1011,
        IDC_SAVE = 1012,
        IDC_PRINTGRAPH = 136,
    };

    // Works on "wt.dat" of the current folder, or on `file`.
    explicit CWeightTrackerDlg(QWidget* parent = nullptr);
    CWeightTrackerDlg(std::filesystem::path file, QWidget* parent);
    ~CWeightTrackerDlg() override;

    const CWeightTrackerModel& model() const { return m_model; }
    CChart* chart() const { return m_chart; }

    // Shows the QuickAdd menu as a click on the background at `position` (dialog coordinates)
    // does.
    void QuickAdd(const QPoint& position);

public slots:
    void accept() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ChartProperties : public CWeightTrackerModel::Chart {
    public:
        void SetNumber(std::string_view name, long value) override;
        void SetReal(std::string_view name, double value) override;
        void SetText(std::string_view name, const std::string& text) override;
        void SetTextShown(std::string_view name, const TextTemplate& text) override;
        long GetNumber(std::string_view name) const override;
        CChart* chart = nullptr;
    };

    // The steps of building the dialog: the chart, the "User" and "Weight Recording" groups, the
    // chart row, the closing buttons; then the keyboard order.
    void CreateControls();
    QGroupBox* CreateUserGroup();
    QGroupBox* CreateWeightGroup();
    QHBoxLayout* CreateChartRow();
    void SetTabOrder();
    void BindEvents();
    void ShowUsers();
    void ShowState();
    void ShowNotice(const CWeightTrackerModel::Notice& notice);
    // Writes "wt.dat", asking first when the file could not be read; false when nothing was
    // written (the user said no, or the save failed and was reported).
    bool SaveFile();

    ChartProperties m_chartProperties;
    CWeightTrackerModel m_model;
    bool m_openReported = false;

    CChart* m_chart = nullptr;
    QComboBox* m_users = nullptr;
    QPushButton* m_deleteUser = nullptr;
    QLineEdit* m_newUser = nullptr;
    QPushButton* m_addUser = nullptr;
    QLineEdit* m_weight = nullptr;
    QPushButton* m_addWeight = nullptr;
    QPushButton* m_deleteLast = nullptr;
    QPushButton* m_clearAll = nullptr;
    QComboBox* m_chartType = nullptr;
    QPushButton* m_printGraph = nullptr;
    QLabel* m_entries = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace corvane
