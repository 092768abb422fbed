/*
 * Builds the dialog in which users record weights and see them charted, and passes what they do to
 * the model that holds the data. The constructor makes the controls, gives the model its chart,
 * opens the file, and only then connects signals and fills the widgets. After that, most handlers
 * take the same path: call the model, copy its state back with ShowState, then show any notice it
 * returned. ShowUsers rebuilds the name list and has to be followed by ShowState, which selects
 * the current user. Pressing OK saves before closing, and a click on the background opens a menu
 * of weights.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CWeightTrackerDlg.h"

#include "gui/controls/CChart.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A line edit's width that shows `digits` digits: their advance plus the text margins and frame.
int WidthForDigits(const QLineEdit& field, int digits)
{
    // The style reports the frame width for one side, hence the doubling. With a digit 8 pixels
    // wide, no text margins and a frame of 2, four digits come to 32 + 0 + 4 + 6 = 42 pixels.
    const QMargins margins = field.textMargins();
    const int frame = 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    // A line edit also keeps a little horizontal room of its own around the text.
    return field.fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + margins.left() + margins.right() +
           frame + 6;
}

}  // namespace

namespace {

// The parent owns the returned button. Both the object name and the "controlId" property are set
// here, so each button can be found by either.
QPushButton* MakeButton(QWidget* parent, const QString& text, const char* objectName, int controlId)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("controlId", controlId);
    // Enter in the edit boxes belongs to their own Add buttons, not to whichever button was
    // pressed last.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Every method of this adapter uses `chart` without a null check, so the constructor has to set it
// before the model first touches the chart.
void CWeightTrackerDlg::ChartProperties::SetNumber(std::string_view name, long value)
{
    chart->SetNumProperty(name, value);
}

void CWeightTrackerDlg::ChartProperties::SetReal(std::string_view name, double value)
{
    chart->SetRealProperty(name, value);
}

void CWeightTrackerDlg::ChartProperties::SetText(std::string_view name, const std::string& text)
{
    chart->SetTextProperty(name, CoreText(text));
}

void CWeightTrackerDlg::ChartProperties::SetTextShown(std::string_view name, const TextTemplate& text)
{
    chart->SetTextProperty(name, CoreText(text));
}

// Reads the value back from the chart itself; the adapter keeps no copy.
long CWeightTrackerDlg::ChartProperties::GetNumber(std::string_view name) const { return chart->GetNumProperty(name); }

CWeightTrackerDlg::CWeightTrackerDlg(QWidget* parent) : CWeightTrackerDlg(CWeightTracker::kFileName, parent) {}

// m_model receives m_chartProperties here, which works because the header declares
// m_chartProperties first and members are built in that order. At this point its `chart` is still
// null.
CWeightTrackerDlg::CWeightTrackerDlg(std::filesystem::path file, QWidget* parent)
    : QDialog(parent), m_model(m_chartProperties, std::move(file))
{
    PrepareToolDialog(this, tr("Weight Tracker"));
    setObjectName(QStringLiteral("CWeightTrackerDlg"));
    CreateControls();
    // Has to come after CreateControls, which makes the chart, and before Open, after which the
    // model may write chart properties.
    m_chartProperties.chart = m_chart;
    m_model.Open();
    // Items are added in the order of kChartTypeNames, so a combo box index is also the model's
    // chart type index and needs no mapping in either direction.
    for (const char* name : CWeightTrackerModel::kChartTypeNames) {
        m_chartType->addItem(CoreText(name));
    }
    BindEvents();
    ShowUsers();
    ShowState();
}

// The model is destroyed before m_chartProperties, and the child widgets last of all, by the
// QObject base. The chart therefore outlives the model that refers to it.
CWeightTrackerDlg::~CWeightTrackerDlg() = default;

void CWeightTrackerDlg::CreateControls()
{
    m_chart = new CChart(this);
    m_chart->setObjectName(QStringLiteral("chart"));
    m_chart->SetControlId(IDC_GRAPH1);
    m_chart->setMinimumSize(380, 260);

    // These three calls also set the member pointers that the event filters and SetTabOrder use
    // further down, so they have to come first.
    QGroupBox* userGroup = CreateUserGroup();
    QGroupBox* weightGroup = CreateWeightGroup();
    QHBoxLayout* chartRow = CreateChartRow();
    m_save = MakeButton(this, tr("&Save"), "save", IDC_SAVE);
    m_ok = MakeButton(this, tr("&OK"), "ok", 1);
    // MakeButton turns auto default off, so this stays the dialog's default button wherever the
    // focus is. An Enter that no control consumes presses it.
    m_ok->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(m_chart, 1);
    left->addLayout(chartRow);

    // As a QLabel, the hint counts as background in mousePressEvent, so clicking the hint itself
    // opens the menu too.
    auto* hint = new QLabel(tr("Click for QuickAdd"), this);
    hint->setObjectName(QStringLiteral("quickAddHint"));
    hint->setAlignment(Qt::AlignCenter);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(m_save);
    closeRow->addWidget(m_ok);

    auto* right = new QVBoxLayout;
    right->addWidget(userGroup);
    right->addWidget(weightGroup);
    right->addStretch(1);
    right->addWidget(hint);
    right->addStretch(1);
    right->addLayout(closeRow);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    m_newUser->installEventFilter(this);
    m_weight->installEventFilter(this);

    // Comes last because the chain runs through controls from all the groups and both button rows.
    SetTabOrder();
}

QGroupBox* CWeightTrackerDlg::CreateUserGroup()
{
    auto* userGroup = new QGroupBox(tr("User"), this);
    m_users = new QComboBox(userGroup);
    m_users->setObjectName(QStringLiteral("users"));
    m_users->setProperty("controlId", static_cast<int>(IDC_USERS));
    m_users->setAccessibleName(tr("User"));
    m_users->setMinimumContentsLength(16);
    // With this policy the width follows the 16 characters set above, so a long user name does not
    // widen the dialog.
    m_users->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_deleteUser = MakeButton(userGroup, tr("De&lete Above User"), "deleteUser", IDC_DELETEUSER);
    m_newUser = new QLineEdit(userGroup);
    m_newUser->setObjectName(QStringLiteral("newUserName"));
    m_newUser->setProperty("controlId", static_cast<int>(IDC_NEWUSER));
    m_newUser->setAccessibleName(tr("Name of a new user"));
    m_addUser = MakeButton(userGroup, tr("&Add"), "addUser", IDC_ADDUSER);
    auto* nameLabel = new QLabel(tr("&Name:"), userGroup);
    nameLabel->setBuddy(m_newUser);
    auto* userLayout = new QGridLayout(userGroup);
    userLayout->addWidget(m_users, 0, 0, 1, 3);
    userLayout->addWidget(m_deleteUser, 1, 0, 1, 3);
    userLayout->addWidget(nameLabel, 2, 0);
    userLayout->addWidget(m_newUser, 2, 1);
    userLayout->addWidget(m_addUser, 2, 2);
    userLayout->setColumnStretch(1, 1);
    return userGroup;
}

QGroupBox* CWeightTrackerDlg::CreateWeightGroup()
{
    auto* weightGroup = new QGroupBox(tr("Weight Recording"), this);
    m_weight = new QLineEdit(weightGroup);
    m_weight->setObjectName(QStringLiteral("weight"));
    m_weight->setProperty("controlId", static_cast<int>(IDC_WEIGHT));
    m_weight->setAccessibleName(tr("Weight"));
    m_weight->setAlignment(Qt::AlignRight);
    m_weight->setMaximumWidth(m_weight->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    // Room for four digits inside the frame and the text margins, whatever the scale.
    m_weight->setMinimumWidth(WidthForDigits(*m_weight, 4));
    m_addWeight = MakeButton(weightGroup, tr("A&dd"), "addWeight", IDC_ADDWEIGHT);
    m_deleteLast = MakeButton(weightGroup, tr("Delete Last &Entry"), "deleteLastEntry", IDC_DELETELAST);
    m_clearAll = MakeButton(weightGroup, tr("&Clear All"), "clearAll", IDC_CLEARALL);
    auto* weightLabel = new QLabel(tr("&Weight:"), weightGroup);
    weightLabel->setBuddy(m_weight);
    auto* weightLayout = new QGridLayout(weightGroup);
    weightLayout->addWidget(weightLabel, 0, 0);
    weightLayout->addWidget(m_weight, 0, 1);
    weightLayout->addWidget(new QLabel(tr("lbs/kg"), weightGroup), 0, 2);
    weightLayout->addWidget(m_addWeight, 0, 3);
    weightLayout->addWidget(m_deleteLast, 1, 0, 1, 4);
    weightLayout->addWidget(m_clearAll, 2, 0, 1, 4);
    weightLayout->setColumnStretch(2, 1);
    return weightGroup;
}

QHBoxLayout* CWeightTrackerDlg::CreateChartRow()
{
    m_chartType = new QComboBox(this);
    m_chartType->setObjectName(QStringLiteral("chartType"));
    m_chartType->setProperty("controlId", static_cast<int>(IDC_CHARTTYPE));
    auto* chartTypeLabel = new QLabel(tr("Chart &type:"), this);
    chartTypeLabel->setBuddy(m_chartType);
    m_printGraph = MakeButton(this, tr("&Print Graph"), "printGraph", IDC_PRINTGRAPH);
    m_entries = new QLabel(tr("0 entries"), this);
    m_entries->setObjectName(QStringLiteral("entries"));
    m_entries->setProperty("controlId", static_cast<int>(IDC_ENTRIES));
    m_entries->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserves room for a five-digit count, so the row does not shift as the number of entries
    // grows.
    m_entries->setMinimumWidth(m_entries->fontMetrics().horizontalAdvance(tr("00000 entries")));

    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(chartTypeLabel);
    chartRow->addWidget(m_chartType);
    chartRow->addWidget(m_printGraph);
    chartRow->addStretch(1);
    chartRow->addWidget(m_entries);
    return chartRow;
}

// Each call places its second widget right after its first, so the calls form one chain from the
// user list to OK. To insert a control, split the pair it goes between; otherwise it falls outside
// the chain.
void CWeightTrackerDlg::SetTabOrder()
{
    setTabOrder(m_users, m_deleteUser);
    setTabOrder(m_deleteUser, m_newUser);
    setTabOrder(m_newUser, m_addUser);
    setTabOrder(m_addUser, m_weight);
    setTabOrder(m_weight, m_addWeight);
    setTabOrder(m_addWeight, m_deleteLast);
    setTabOrder(m_deleteLast, m_clearAll);
    setTabOrder(m_clearAll, m_chartType);
    setTabOrder(m_chartType, m_printGraph);
    setTabOrder(m_printGraph, m_save);
    setTabOrder(m_save, m_ok);
}

void CWeightTrackerDlg::BindEvents()
{
    // `activated` fires only for a choice made by the user, so ShowState setting the index does
    // not come back here as a new choice.
    connect(m_chartType, &QComboBox::activated, this, [this](int index) {
        m_model.ChooseChartType(index);
        ShowState();
    });
    connect(m_users, &QComboBox::activated, this, [this](int index) {
        m_model.ChooseUser(index);
        ShowState();
    });
    // `textEdited` is likewise silent when setText is called, so ShowState can write the fields
    // without feeding the model. Typing sends the raw text only; the buttons are not refreshed on
    // each key.
    connect(m_newUser, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.SetNewUserName(text.toStdString()); });
    connect(m_weight, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.SetWeightEntry(text.toStdString()); });
    // The notice comes last because it may select the field's text, and a later setText from
    // ShowState would drop that selection.
    connect(m_addUser, &QPushButton::clicked, this, [this] {
        const CWeightTrackerModel::Notice notice = m_model.AddUser();
        ShowUsers();
        ShowState();
        ShowNotice(notice);
    });
    // The list is rebuilt before ShowState, because the model's index refers to the names left
    // after the deletion.
    connect(m_deleteUser, &QPushButton::clicked, this, [this] {
        m_model.DeleteUser();
        ShowUsers();
        ShowState();
    });
    connect(m_addWeight, &QPushButton::clicked, this, [this] {
        const CWeightTrackerModel::Notice notice = m_model.AddWeight();
        ShowState();
        ShowNotice(notice);
    });
    connect(m_deleteLast, &QPushButton::clicked, this, [this] {
        m_model.DeleteLastEntry();
        ShowState();
    });
    connect(m_clearAll, &QPushButton::clicked, this, [this] {
        m_model.ClearAll();
        ShowState();
    });
    connect(m_printGraph, &QPushButton::clicked, this, [this] { m_model.PrintGraph(); });
    // The result is ignored here, as the dialog stays open either way; accept is where it matters.
    connect(m_save, &QPushButton::clicked, this, [this] { SaveFile(); });
    connect(m_ok, &QPushButton::clicked, this, &CWeightTrackerDlg::accept);
}

void CWeightTrackerDlg::ShowUsers()
{
    // The first item added to an empty combo box becomes current by itself. Blocking signals hides
    // that passing selection until ShowState sets the model's one.
    const QSignalBlocker blocker(m_users);
    m_users->clear();
    for (const std::string& name : m_model.UserNames()) {
        m_users->addItem(QString::fromStdString(name));
    }
}

// Copies the model into the widgets in one direction only. Any handler that changes the model has
// to call it, or the entry count and the enabled buttons go stale.
void CWeightTrackerDlg::ShowState()
{
    {
        const QSignalBlocker blockUsers(m_users);
        const QSignalBlocker blockType(m_chartType);
        m_users->setCurrentIndex(m_model.CurrentUser());
        m_chartType->setCurrentIndex(m_model.ChartTypeIndex());
    }
    const QString weight = QString::fromStdString(m_model.WeightEntry());
    // Writing only on a difference matters because setText moves the cursor to the end and clears
    // the selection and undo history, even when the text is the same.
    if (m_weight->text() != weight) {
        m_weight->setText(weight);
    }
    const QString name = QString::fromStdString(m_model.NewUserName());
    if (m_newUser->text() != name) {
        m_newUser->setText(name);
    }
    m_entries->setText(CoreText(m_model.EntriesTemplate()));
    m_deleteUser->setEnabled(m_model.CanDeleteUser());
    m_addWeight->setEnabled(m_model.CanAddWeight());
    m_deleteLast->setEnabled(m_model.CanDeleteLastEntry());
    m_clearAll->setEnabled(m_model.CanClearAll());
    m_printGraph->setEnabled(m_model.CanPrint());
}

void CWeightTrackerDlg::ShowNotice(const CWeightTrackerModel::Notice& notice)
{
    if (notice) {
        MessageBox(this, CoreText(notice.message, notice.shown));
    }
    // Focus is handled apart from the message, so a notice without text can still move the cursor
    // to a field. Field::None leaves the focus where it is.
    QLineEdit* field = nullptr;
    switch (notice.focus) {
    case CWeightTrackerModel::Field::UserName:
        field = m_newUser;
        break;
    case CWeightTrackerModel::Field::Weight:
        field = m_weight;
        break;
    case CWeightTrackerModel::Field::None:
        break;
    }
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        if (notice.selectAll) {
            field->selectAll();
        }
    }
}

void CWeightTrackerDlg::QuickAdd(const QPoint& position)
{
    const CWeightTrackerModel::QuickAdd offer = m_model.StartQuickAdd();
    // With nothing to offer, the model's notice is shown in place of an empty menu.
    if (offer.offers.empty()) {
        ShowNotice(offer.notice);
        return;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("quickAddMenu"));
    // Menu items carry consecutive command numbers, not weights. If 149, 150 and 151 were offered,
    // choosing 150 would hand the model the first command plus 1, so the items have to keep the
    // order of `offers`.
    int command = CWeightTrackerModel::kQuickAddFirstCommand;
    for (uint16_t weight : offer.offers) {
        menu.addAction(QString::number(weight))->setData(command++);
    }
    // Centred below the pointer, so the weights either side are equally near.
    const QPoint global = mapToGlobal(position);
    // With the pointer at x = 500 and a menu 60 wide, the left edge lands at 470. The call returns
    // once a weight is chosen or the menu is dismissed, and gives null in the second case.
    QAction* chosen = menu.exec(QPoint(global.x() - menu.sizeHint().width() / 2, global.y()));
    if (!chosen) {
        return;
    }
    // The action belongs to `menu`, so its data has to be read while `menu` is still in scope.
    const CWeightTrackerModel::Notice notice = m_model.ChooseQuickAdd(chosen->data().toInt());
    ShowState();
    ShowNotice(notice);
}

void CWeightTrackerDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Labels and group frames are part of the background; buttons, edits, lists and the
        // chart keep their clicks.
        const QPoint position = event->position().toPoint();
        // A press that a label or group box ignores is passed up to the dialog, so the widget
        // actually hit has to be looked up. childAt also finds widgets inside the groups, and
        // returns null on bare background.
        QWidget* under = childAt(position);
        if (!under || qobject_cast<QLabel*>(under) || qobject_cast<QGroupBox*>(under)) {
            event->accept();
            QuickAdd(position);
            return;
        }
    }
    QDialog::mousePressEvent(event);
}

// Watches the two edit boxes it is installed on in CreateControls and turns a plain Enter into a
// click on the matching Add button.
bool CWeightTrackerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            QPushButton* add = watched == m_newUser ? m_addUser : watched == m_weight ? m_addWeight : nullptr;
            if (add) {
                if (add->isEnabled()) {
                    add->click();
                }
                // The key is consumed even when the Add button is disabled. Otherwise it would
                // reach the default OK button, which saves and closes the dialog.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CWeightTrackerDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once, so the flag limits the report on opening the file to
    // the first time. The file was opened in the constructor, before there was a window to show it
    // over.
    if (!m_openReported) {
        m_openReported = true;
        ShowNoticeWhenShown(this, m_model.OpenNotice(), m_model.OpenNoticeShown());
    }
}

bool CWeightTrackerDlg::SaveFile()
{
    // Asked before Save, so a refusal leaves the file untouched.
    if (!AgreeToReplaceFile(this, m_model.SaveQuestion(), m_model.SaveQuestionShown())) {
        return false;
    }
    const DocumentResult saved = m_model.Save();
    if (!saved) {
        MessageBox(this, CoreText(saved.message, saved.shown));
        return false;
    }
    return true;
}

// Reached from the OK button. Escape goes to QDialog::reject, which is not overridden, so it
// closes the dialog without calling SaveFile.
void CWeightTrackerDlg::accept()
{
    // A save that did not happen keeps the dialog open, so nothing typed is lost.
    if (SaveFile()) {
        QDialog::accept();
    }
}

}  // namespace corvane
