/*
 * Puts the diet tracker's model behind a window with users, diary files and a history chart. A
 * handler wraps the chart in a ChartTarget for the length of one call, lets the model change its
 * data and draw through it, and where users or days may have changed calls ShowState to bring the
 * labels and buttons into line. The lists are tied to the model by row number, so a change to one
 * must be matched in the other. Save and OK both go through OnSave, and OK closes only when that
 * succeeds.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CDietTrackerDlg.h"

#include "gui/controls/CChart.h"
#include "gui/dialogs/CCaloricContentDlg.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/CGoToDayDlg.h"
#include "gui/dialogs/CQuantityEdit.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Long enough for any name a person goes by, short enough for the file's name field.
constexpr int kMaxNameLength = 255;

}  // namespace

// The model drives the chart control through this.
class CDietTrackerDlg::ChartTarget : public DietChartTarget {
public:
    explicit ChartTarget(CChart* chart) : m_chart(chart) {}
    void SetNumber(std::string_view name, long value) override { m_chart->SetNumProperty(name, value); }
    void SetReal(std::string_view name, double value) override { m_chart->SetRealProperty(name, value); }
    void SetText(std::string_view name, std::string_view text) override
    {
        // Plain text is turned into a marked core text first, as it has to pass through CoreText
        // to be readable on the chart.
        m_chart->SetTextProperty(name, CoreText(std::string(text)));  // legends are marked texts
    }
    void SetTextShown(std::string_view name, const TextTemplate& text) override
    {
        m_chart->SetTextProperty(name, CoreText(text));
    }

private:
    // Not owned: the chart is a child of the dialog, while a target lives on the stack of one
    // handler.
    CChart* m_chart;
};

CDietTrackerDlg::CDietTrackerDlg(FoodCatalog& foods, const Profile& profile, QWidget* parent)
    : CDietTrackerDlg(foods, profile, std::filesystem::path(), parent)
{}

CDietTrackerDlg::CDietTrackerDlg(FoodCatalog& foods, const Profile& profile, std::filesystem::path folder,
                                 QWidget* parent, std::vector<std::filesystem::path> moreFolders)
    : QDialog(parent), m_foods(foods), m_profile(profile), m_model(std::move(folder), std::move(moreFolders))
{
    PrepareToolDialog(this, tr("Diet Tracker"));
    // The chart follows the chosen energy unit; "dt.dat" keeps kilocalories.
    m_model.SetEnergyUnit(StoredDisplayUnits(profile).energy);
    // The energy unit has to be set by now, because CreateChartRow reads it to decide on the
    // "Energy in kJ" label. Open needs the chart made here, and FillLists needs the users and
    // files that Open has brought in.
    CreateControls();
    ChartTarget chart(m_chart);
    m_model.Open(chart);
    FillLists();
    ShowState();
}

// Makes a button as a child of the dialog; adding it to a group's layout later moves it into that
// group. The object name and the controlId property let it be found by name or by number.
QPushButton* CDietTrackerDlg::MakeButton(const QString& text, const char* objectName, int controlId)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("controlId", controlId);
    // Keeps Enter from pressing whichever of these buttons has the focus or comes first, and
    // leaves OK as the dialog's default.
    button->setAutoDefault(false);
    return button;
}

void CDietTrackerDlg::CreateControls()
{
    m_chart = new CChart(this);
    m_chart->setObjectName(QStringLiteral("IDC_GRAPH1"));
    m_chart->SetControlId(IDC_GRAPH1);
    m_chart->setMinimumSize(360, 260);
    m_chart->setAccessibleName(tr("Diet history"));

    QGroupBox* userGroup = CreateUserGroup();
    QGroupBox* recordGroup = CreateRecordGroup();
    QHBoxLayout* chartRow = CreateChartRow();
    m_save = MakeButton(tr("&Save"), "IDC_SAVE", IDC_SAVE);
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName(QStringLiteral("IDOK"));
    m_ok->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(m_chart, 1);
    left->addLayout(chartRow);

    auto* right = new QVBoxLayout;
    right->addWidget(userGroup);
    right->addWidget(recordGroup);
    right->addStretch(1);
    auto* closing = new QHBoxLayout;
    closing->addWidget(m_save);
    closing->addWidget(m_ok);
    right->addLayout(closing);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // The tab order follows the layout: users first, then recording, the chart row, and closing.
    QWidget* order[] = {m_users,    m_deleteUser, m_name,      m_addUser,    m_diaryFiles, m_addFile, m_deleteLast,
                        m_clearAll, m_percent,    m_chartType, m_printGraph, m_save,       m_ok};
    // Each pass links one neighbouring pair, so 13 widgets take 12 calls. setTabOrder needs both
    // widgets in the same window, so this follows the layout work.
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    // Last, since it connects the widgets made by the three Create methods and the two buttons
    // above.
    ConnectControls();
}

QGroupBox* CDietTrackerDlg::CreateUserGroup()
{
    // "User": the users, deleting one, adding one by name. The group's mnemonic reaches the list.
    auto* userGroup = new QGroupBox(tr("&User"), this);
    m_users = new QComboBox(userGroup);
    m_users->setObjectName(QStringLiteral("IDC_USERS"));
    m_users->setProperty("controlId", IDC_USERS);
    m_users->setAccessibleName(tr("User"));
    // The width comes from the 16 characters set below and not from the longest name, so a long
    // name cannot stretch the dialog.
    m_users->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_users->setMinimumContentsLength(16);
    m_deleteUser = MakeButton(tr("De&lete Above User"), "IDC_DELETEUSER", IDC_DELETEUSER);
    m_name = new QLineEdit(userGroup);
    m_name->setObjectName(QStringLiteral("IDC_NAME"));
    m_name->setProperty("controlId", IDC_NAME);
    m_name->setMaxLength(kMaxNameLength);
    m_name->setAccessibleName(tr("Name of a new user"));
    m_addUser = MakeButton(tr("&Add"), "IDC_ADDUSER", IDC_ADDUSER);
    auto* nameLabel = new QLabel(tr("&Name:"), userGroup);
    nameLabel->setBuddy(m_name);
    auto* users = new QGridLayout(userGroup);
    users->addWidget(m_users, 0, 0, 1, 3);
    users->addWidget(m_deleteUser, 1, 0, 1, 3);
    users->addWidget(nameLabel, 2, 0);
    users->addWidget(m_name, 2, 1);
    users->addWidget(m_addUser, 2, 2);
    users->setColumnStretch(1, 1);
    return userGroup;
}

QGroupBox* CDietTrackerDlg::CreateRecordGroup()
{
    // "Diet Recording": the diary files of the folder and what is done with the record.
    auto* recordGroup = new QGroupBox(tr("Diet &Recording"), this);
    m_diaryFiles = new QComboBox(recordGroup);
    m_diaryFiles->setObjectName(QStringLiteral("IDC_DIARYFILES"));
    m_diaryFiles->setProperty("controlId", IDC_DIARYFILES);
    m_diaryFiles->setAccessibleName(tr("Diary file"));
    // As with the users, a long file name must not widen the window.
    m_diaryFiles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_diaryFiles->setMinimumContentsLength(16);
    m_addFile = MakeButton(tr("A&dd above file"), "IDC_ADDFILE", IDC_ADDFILE);
    m_otherFiles = MakeButton(tr("Other &Files..."), "otherFiles", 0);
    m_otherFiles->setWhatsThis(tr("<b>Other Files</b><p>Lists diaries from other folders too, so their "
                                  "days can be recorded.</p>"));
    m_deleteLast = MakeButton(tr("Delete Last &Entry"), "IDC_DELETELAST", IDC_DELETELAST);
    m_clearAll = MakeButton(tr("&Clear All"), "IDC_CLEARALL", IDC_CLEARALL);
    m_percent = MakeButton(QStringLiteral("&%"), "IDC_PERCENT", IDC_PERCENT);
    // The button shows just a percent sign, which tells a screen reader's user nothing, so the
    // purpose is given in words.
    m_percent->setAccessibleName(tr("Average Caloric Content of Diet"));
    auto* record = new QGridLayout(recordGroup);
    record->addWidget(m_diaryFiles, 0, 0, 1, 2);
    record->addWidget(m_addFile, 1, 0, 1, 2);
    record->addWidget(m_deleteLast, 2, 0);
    record->addWidget(m_clearAll, 2, 1);
    record->addWidget(m_percent, 3, 0, 1, 2);
    record->addWidget(m_otherFiles, 4, 0, 1, 2);
    return recordGroup;
}

QHBoxLayout* CDietTrackerDlg::CreateChartRow()
{
    // Left empty here; FillLists adds the chart styles.
    m_chartType = new QComboBox(this);
    m_chartType->setObjectName(QStringLiteral("IDC_CHARTTYPE"));
    m_chartType->setProperty("controlId", IDC_CHARTTYPE);
    auto* chartTypeLabel = new QLabel(tr("Chart &type:"), this);
    chartTypeLabel->setBuddy(m_chartType);
    m_printGraph = MakeButton(tr("&Print Graph"), "IDC_PRINTGRAPH", IDC_PRINTGRAPH);
    // A placeholder that ShowState replaces with the model's own text before the dialog is shown.
    m_days = new QLabel(tr("999 days"), this);
    m_days->setObjectName(QStringLiteral("IDC_DAYS"));
    m_days->setProperty("controlId", IDC_DAYS);
    m_days->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(chartTypeLabel);
    chartRow->addWidget(m_chartType, 1);
    chartRow->addWidget(m_printGraph);
    // The chart's axis carries no unit: in kilojoules the row says so, as the caloric content does.
    if (m_model.energyUnit() == EnergyUnit::Kilojoule) {
        auto* unit = new QLabel(tr("Energy in kJ"), this);
        unit->setObjectName(QStringLiteral("energyUnit"));
        chartRow->addWidget(unit);
    }
    chartRow->addWidget(m_days);
    return chartRow;
}

void CDietTrackerDlg::ConnectControls()
{
    // `activated` is sent only when the user picks a row, unlike currentIndexChanged. ShowState
    // sets the row from code, and with the other signal that would select the user all over again.
    connect(m_users, &QComboBox::activated, this, &CDietTrackerDlg::OnUserChosen);
    connect(m_addUser, &QPushButton::clicked, this, &CDietTrackerDlg::OnAddUser);
    // The dialog watches the name field's keys in eventFilter, as Enter has a meaning of its own
    // there.
    m_name->installEventFilter(this);
    connect(m_deleteUser, &QPushButton::clicked, this, &CDietTrackerDlg::OnDeleteUser);
    connect(m_addFile, &QPushButton::clicked, this, &CDietTrackerDlg::OnAddFile);
    connect(m_otherFiles, &QPushButton::clicked, this, [this] { AddOtherFiles(AskForOtherDiaries(this)); });
    connect(m_deleteLast, &QPushButton::clicked, this, &CDietTrackerDlg::OnDeleteLastEntry);
    connect(m_clearAll, &QPushButton::clicked, this, &CDietTrackerDlg::OnClearAll);
    connect(m_percent, &QPushButton::clicked, this, &CDietTrackerDlg::OnPercent);
    connect(m_chartType, &QComboBox::activated, this, &CDietTrackerDlg::OnChartType);
    connect(m_printGraph, &QPushButton::clicked, this, &CDietTrackerDlg::OnPrintGraph);
    // Saving this way leaves the dialog open, so the result of OnSave is dropped; accept is the
    // one that needs it.
    connect(m_save, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(m_ok, &QPushButton::clicked, this, &CDietTrackerDlg::accept);
}

void CDietTrackerDlg::AddOtherFiles(const std::vector<std::filesystem::path>& files)
{
    for (const std::filesystem::path& file : files) {
        // The model answers with the file's row. A row equal to the list's length means the file
        // is new and must be appended: with 4 files listed, 4 is new, while 2 is a file already
        // there that just gets selected.
        const int row = m_model.AddListedDiary(file);
        if (row == m_diaryFiles->count())
            m_diaryFiles->addItem(DiaryListText(file));
        // With several files, the last one ends up selected, ready for the add button.
        m_diaryFiles->setCurrentIndex(row);
    }
    ShowState();
}

// Meant to run once, after Open: it appends without clearing, so a second call would list
// everything twice.
void CDietTrackerDlg::FillLists()
{
    // The rows follow kChartStyles, because OnChartType passes the row on as the style's index.
    for (const auto& style : CDietTrackerModel::kChartStyles) {
        m_chartType->addItem(CoreText(style.name));
    }
    m_chartType->setCurrentIndex(0);
    for (const auto& file : m_model.DiaryFiles()) {
        m_diaryFiles->addItem(DiaryListText(file));
    }
    // With no diary files, -1 leaves the list without a selection.
    m_diaryFiles->setCurrentIndex(m_diaryFiles->count() > 0 ? 0 : -1);
    // Rows follow the tracker's order, so a row number is also the index that SelectUser and
    // DeleteUser take.
    for (int i = 0; i < m_model.tracker().GetCount(); ++i) {
        m_users->addItem(QString::fromStdString(m_model.tracker().GetAt(i).GetName()));
    }
}

bool CDietTrackerDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the name field adds the user; it would otherwise press OK and close the dialog.
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the number pad; both add the user.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnAddUser();
            // Returning true stops the key here, before the dialog can take it as a press of OK.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reads the selected user, the day count and the enabled buttons from the model, so handlers need
// not work out what their change affects. The chart is not touched, as the model has drawn it
// during its own call.
void CDietTrackerDlg::ShowState()
{
    m_users->setCurrentIndex(m_model.CurrentUser());
    m_days->setText(CoreText(m_model.DaysTemplate()));
    const DietTrackerButtons buttons = m_model.Buttons();
    m_deleteUser->setEnabled(buttons.deleteUser);
    m_addFile->setEnabled(buttons.addFile);
    m_deleteLast->setEnabled(buttons.deleteLastEntry);
    m_clearAll->setEnabled(buttons.clearAll);
    m_percent->setEnabled(buttons.percent);
    m_printGraph->setEnabled(buttons.printGraph);
}

void CDietTrackerDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events come again when a hidden dialog is shown once more, so the flag limits the
    // notice to the first time. The file was opened in the constructor, when there was no visible
    // window to put the notice over.
    if (!m_openProblemShown) {
        m_openProblemShown = true;
        ShowNoticeWhenShown(this, m_model.OpenNotice(), m_model.OpenNoticeShown());
    }
}

void CDietTrackerDlg::OnUserChosen(int index)
{
    ChartTarget chart(m_chart);
    m_model.SelectUser(index, chart);
    ShowState();
}

// Reached from the add button and from Enter in the name field. The field is cleared only after
// success; when the name is refused it keeps its text, so the user can correct it.
void CDietTrackerDlg::OnAddUser()
{
    ChartTarget chart(m_chart);
    switch (m_model.AddUser(m_name->text().toStdString(), chart)) {
    case CDietTrackerModel::AddUserOutcome::EmptyName:
        MessageBox(this, tr("Please enter a name first."));
        // The focus goes back to the field, so the user can type the missing name at once.
        m_name->setFocus();
        return;
    case CDietTrackerModel::AddUserOutcome::TooManyUsers:
        MessageBox(this, tr("No more users can be added to this file."));
        return;
    case CDietTrackerModel::AddUserOutcome::Added:
        break;
    }
    const CDietTrackerModel& model = m_model;
    // The name is read back from the model and not from the field, so the list shows what was
    // stored. After a successful add the new user is the current one.
    m_users->addItem(QString::fromStdString(model.tracker().GetAt(model.CurrentUser()).GetName()));
    m_name->clear();
    ShowState();
}

void CDietTrackerDlg::OnDeleteUser()
{
    // The row is kept before anything changes, because the same number is needed twice: for the
    // model and for the list. Removing both keeps later rows and tracker indices equal.
    const int index = m_users->currentIndex();
    if (index < 0) {
        return;
    }
    ChartTarget chart(m_chart);
    m_model.DeleteUser(index, chart);
    m_users->removeItem(index);
    // removeItem picks a new current row by itself, so the model's choice is put back here.
    ShowState();
}

void CDietTrackerDlg::OnAddFile()
{
    ChartTarget chart(m_chart);
    // The file is named by its row, which is why AddOtherFiles has to keep the list in the model's
    // order.
    const auto result = m_model.AddDiaryFile(m_foods, m_diaryFiles->currentIndex(), chart);
    switch (result.outcome) {
    case CDietTrackerModel::AddDayOutcome::Unreadable:
        MessageBox(this, CoreText(result.problem.message, result.problem.shown), QMessageBox::Ok, QMessageBox::Warning);
        break;
    case CDietTrackerModel::AddDayOutcome::Full:
        MessageBox(this, tr("No more days can be recorded for this user."));
        break;
    // A recorded day shows in the chart and the day count, so it needs no message. A missing user
    // or file is passed over quietly too.
    case CDietTrackerModel::AddDayOutcome::Added:
    case CDietTrackerModel::AddDayOutcome::NoUser:
    case CDietTrackerModel::AddDayOutcome::NoFile:
        break;
    }
    ShowState();
}

// Acts at once, without asking, as OnClearAll does too.
void CDietTrackerDlg::OnDeleteLastEntry()
{
    ChartTarget chart(m_chart);
    m_model.DeleteLastEntry(chart);
    ShowState();
}

void CDietTrackerDlg::OnClearAll()
{
    ChartTarget chart(m_chart);
    m_model.ClearAll(chart);
    ShowState();
}

void CDietTrackerDlg::OnPercent()
{
    // No averages means there is nothing to show, so the click is ignored.
    const std::optional<CaloricAverages> averages = m_model.Averages();
    if (!averages) {
        return;
    }
    // The values go in as protein, carbohydrate, fat and then the total, an order that differs
    // from the fat-first one of the days report.
    ShowAverageCaloricContent(m_profile, this, averages->protein, averages->carbohydrate, averages->fat,
                              averages->total);
}

// A style changes neither the users nor the record, so ShowState is not needed.
void CDietTrackerDlg::OnChartType(int index)
{
    ChartTarget chart(m_chart);
    m_model.ChooseChartStyle(index, chart);
}

// The model starts the printing through the chart target, just as it draws.
void CDietTrackerDlg::OnPrintGraph()
{
    ChartTarget chart(m_chart);
    m_model.PrintChart(chart);
}

// Returns true only when the file has been written. False covers both a user who declines to
// replace the file and a write that failed, which has then been reported.
bool CDietTrackerDlg::OnSave()
{
    // The question comes before Save, so declining leaves the file as it was.
    if (!AgreeToReplaceFile(this, m_model.SaveQuestion(), m_model.SaveQuestionShown())) {
        return false;
    }
    const DocumentResult saved = m_model.Save();
    if (!saved) {
        MessageBox(this, CoreText(saved.message, saved.shown), QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    return true;
}

void CDietTrackerDlg::accept()
{
    // If the user declines or saving fails, the dialog stays open with the record still in it, so
    // another try is possible.
    if (OnSave()) {
        QDialog::accept();
    }
}

}  // namespace corvane
