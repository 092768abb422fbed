/*
 * Builds a plan from diary days and projects what it does to the user's weight. Handlers change
 * m_model first and, if it accepts the change, refresh the widgets from it through ShowSettings
 * and ShowPlan. The rows of both list widgets serve as indexes into the model's lists, so widget
 * and model must gain and lose entries together. The model works in pounds, and m_units, read once
 * when the dialog opens, decides how weights and energy appear. Closing with Done takes typed text
 * first, then has the model finish, then keeps typed kilograms.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CWeightControlPlanDlg.h"

#include "core/food/Format.h"
#include "gui/controls/C3DButton.h"
#include "gui/controls/CSpinButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/CQuantityEdit.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/CCaloricAnalysisDlg.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/CGoToDayDlg.h"
#include "gui/dialogs/ToolDialogParts.h"
#include "render/PlanPrinter.h"
#include "render/ReportFontQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace corvane {

namespace {

// The chart button's picture: a bar chart of four coloured bars.
QPixmap ChartPicture()
{
    // The size equals the icon size set on the chart button, so the picture is drawn unscaled.
    QPixmap picture(30, 30);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawLine(3, 27, 27, 27);
    painter.drawLine(3, 3, 3, 27);
    const struct {
        int height;
        QColor colour;
    } bars[] = {{12, QColor(0xc0, 0x20, 0x20)},
                {20, QColor(0x20, 0x80, 0x20)},
                {8, QColor(0x20, 0x40, 0xc0)},
                {16, QColor(0xd0, 0xa0, 0x10)}};
    int x = 6;
    for (const auto& bar : bars) {
        // y grows downwards, so a bar's top is the axis at 27 less its height: the first bar, 12
        // high, starts at y = 15 and stands on the axis.
        painter.fillRect(x, 27 - bar.height, 4, bar.height, bar.colour);
        painter.drawRect(x, 27 - bar.height, 4, bar.height);
        // Bars 4 wide at steps of 5 start at x = 6, 11, 16 and 21; the last one's outline ends at
        // 25, inside the axis that runs to 27.
        x += 5;
    }
    return picture;
}

QLabel* MakeText(QWidget* parent, const QString& widest, const QString& objectName, int controlId)
{
    return MakeValueField(parent, widest, objectName, controlId);
}

}  // namespace

// Without a folder of its own, the dialog takes the process's current directory at the moment it
// is opened.
CWeightControlPlanDlg::CWeightControlPlanDlg(FoodCatalog& foods, Profile& profile, QWidget* parent)
    : CWeightControlPlanDlg(foods, profile, std::filesystem::current_path(), parent)
{}

// The catalog and the profile are held by reference, and a given printer or report font by plain
// pointer, so they must outlive the dialog; it does not delete them. A null printer makes OnPrint
// create one. m_units has to be set before the body runs, because CreateControls picks labels and
// sets up fields by it.
CWeightControlPlanDlg::CWeightControlPlanDlg(FoodCatalog& foods, Profile& profile, std::filesystem::path folder,
                                             QWidget* parent, QPrinter* printer,
                                             const std::vector<std::filesystem::path>& moreFolders,
                                             const ReportFont* reportFont)
    : QDialog(parent),
      m_profile(profile),
      m_model(foods, profile, std::move(folder), {}, moreFolders),
      m_printer(printer),
      m_reportFont(reportFont),
      m_units(StoredDisplayUnits(profile))
{
    setObjectName(QStringLiteral("CWeightControlPlanDlg"));
    PrepareToolDialog(this, tr("Weight Control Plan"));
    CreateControls();
    BindEvents();
    ShowSettings();
    ShowPlan();
}

// Lists each file if it is new and selects it, so the last one given ends up selected.
// AddListedDiary returns the file's row, and a row equal to the widget's count means the model has
// just appended it: with 5 rows listed, 5 is a new file and gets an item, while 2 is one already
// listed and is only selected.
void CWeightControlPlanDlg::AddOtherFiles(const std::vector<std::filesystem::path>& files)
{
    for (const std::filesystem::path& file : files) {
        const int row = m_model.AddListedDiary(file);
        if (row == m_diaryFiles->count())
            m_diaryFiles->addItem(DiaryListText(file));
        m_diaryFiles->setCurrentRow(row);
    }
}

// The order of the calls is fixed by what they use: CreateSpins ties its buttons to the fields
// from CreateFields, and the row builders place both. CreateButtons hands back the Done button
// through its argument, because the tab order below needs it.
void CWeightControlPlanDlg::CreateControls()
{
    QGridLayout* lists = CreateDiaryLists();
    CreateFields();
    const PlanSpins spins = CreateSpins();
    QGridLayout* person = CreatePersonRows(spins);
    QGridLayout* projection = CreateProjectionRows();
    QHBoxLayout* inOtherWords = CreateProjectedWeightRow(spins.days);
    QPushButton* done = nullptr;
    QDialogButtonBox* buttons = CreateButtons(done);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(person);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(projection);
    layout->addLayout(inOtherWords);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_add, &QPushButton::clicked, this, &CWeightControlPlanDlg::OnAdd);
    connect(m_otherFiles, &QPushButton::clicked, this, [this] { AddOtherFiles(AskForOtherDiaries(this)); });
    // A double click makes its item the current one, so OnAdd can work from the current item just
    // as it does for the button.
    connect(m_diaryFiles, &QListWidget::itemDoubleClicked, this, &CWeightControlPlanDlg::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, &CWeightControlPlanDlg::OnRemove);
    connect(m_print, &QPushButton::clicked, this, &CWeightControlPlanDlg::OnPrint);

    // Each neighbouring pair is linked, 9 links for 10 widgets. The number fields are left out, as
    // their spin buttons pass typed digits on to them.
    QWidget* order[] = {m_diaryFiles, m_add,          m_remove,   m_chart, m_plan,
                        spins.weight, spins.activity, spins.days, done,    m_print};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    m_diaryFiles->setFocus();
}

QGridLayout* CWeightControlPlanDlg::CreateDiaryLists()
{
    // The plan: diary files on the left, the plan on the right, the buttons between them.
    m_diaryFiles = new QListWidget(this);
    m_diaryFiles->setObjectName(QStringLiteral("diaryFiles"));
    m_diaryFiles->setProperty("controlId", static_cast<int>(IDC_DIARYFILES));
    m_diaryFiles->setAccessibleName(tr("Daily consumption"));
    // Filled in the model's order, because OnAdd passes the widget's row to the model as the index
    // of the diary. Sorting this list would add the wrong days.
    for (const std::string& name : m_model.diaryFiles()) {
        m_diaryFiles->addItem(DiaryListText(name));
    }
    // A first row is selected so that Add works at once; with no diaries nothing is current, and
    // OnAdd then returns without doing anything.
    if (m_diaryFiles->count() > 0) {
        m_diaryFiles->setCurrentRow(0);
    }
    m_plan = new QListWidget(this);
    m_plan->setObjectName(QStringLiteral("plan"));
    m_plan->setProperty("controlId", static_cast<int>(IDC_PLAN));
    m_plan->setAccessibleName(tr("Plan"));
    m_plan->installEventFilter(this);
    for (QListWidget* list : {m_diaryFiles, m_plan}) {
        // The minimum width is measured from a sample entry in the list's own font, and the height
        // leaves room for about eight lines.
        list->setMinimumWidth(
            list->fontMetrics().horizontalAdvance(QStringLiteral("Wed, 30 Sep 2026 (2026-09-30.qvd)")));
        list->setMinimumHeight(list->fontMetrics().height() * 8);
    }

    m_add = new QPushButton(tr("&Add to Plan"), this);
    m_add->setObjectName(QStringLiteral("addToPlan"));
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Return from Done. The other action buttons are set the same way.
    m_add->setAutoDefault(false);
    m_otherFiles = new QPushButton(tr("Other &Files..."), this);
    m_otherFiles->setObjectName(QStringLiteral("otherFiles"));
    m_otherFiles->setAutoDefault(false);
    m_otherFiles->setWhatsThis(tr("<b>Other Files</b><p>Lists diaries from other folders too, so they "
                                  "can be added to the plan.</p>"));
    m_remove = new QPushButton(tr("&Remove from Plan"), this);
    m_remove->setObjectName(QStringLiteral("removeFromPlan"));
    m_remove->setAutoDefault(false);
    m_chart = new C3DButton(this);
    m_chart->SetControlId(IDC_CMDGRAPH);
    m_chart->setObjectName(QStringLiteral("IDC_CMDGRAPH"));
    m_chart->setAccessibleName(tr("Caloric analysis of the selected plan day"));
    m_chart->setToolTip(m_chart->accessibleName());
    m_chart->setIcon(ChartPicture());
    m_chart->setIconSize(QSize(30, 30));
    m_chart->setAutoDefault(false);

    m_planDays = new QLabel(this);
    m_planDays->setObjectName(QStringLiteral("planDays"));
    m_planDays->setProperty("controlId", static_cast<int>(IDC_PLANDAYS));
    auto* planHeading = new QHBoxLayout;
    // Three labels without space between them read as one heading: when m_planDays holds 7, "Your
    // 7-day plan:". ShowPlan fills in the number.
    planHeading->setSpacing(0);
    planHeading->addWidget(new QLabel(tr("Your "), this));
    planHeading->addWidget(m_planDays);
    planHeading->addWidget(new QLabel(tr("-day plan:"), this));
    planHeading->addStretch(1);

    auto* dailyLabel = new QLabel(tr("Daily consumption:"), this);
    dailyLabel->setBuddy(m_diaryFiles);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(m_add);
    middle->addWidget(m_remove);
    middle->addWidget(m_chart, 0, Qt::AlignHCenter);
    middle->addStretch(1);

    auto* lists = new QGridLayout;
    lists->addWidget(dailyLabel, 0, 0);
    lists->addWidget(m_diaryFiles, 1, 0);
    lists->addLayout(middle, 1, 1);
    lists->addLayout(planHeading, 0, 2);
    lists->addWidget(m_plan, 1, 2);
    lists->addWidget(m_otherFiles, 2, 0, Qt::AlignLeft);
    return lists;
}

void CWeightControlPlanDlg::CreateFields()
{
    // The person and the projection.
    using M = CWeightControlPlanModel;
    // The limits are in pounds, the unit the model stores; m_units makes the field show and accept
    // kilograms if the user chose them. The activity and days fields are plain numbers. All three
    // take their limits from the model, so a typed value that passes the field also lies within
    // the model's bounds.
    m_weight = new CQuantityEdit({Quantity::Weight, {M::kMinWeight, M::kMaxWeight, 1}, m_units}, QStringLiteral("999"),
                                 QStringLiteral("weight"), IDC_WEIGHT, this);
    m_activity = new CQuantityEdit({Quantity::Number, {M::kMinActivity, M::kMaxActivity, 1}, m_units},
                                   QStringLiteral("99"), QStringLiteral("activity"), IDC_ACTIVITY, this);
    m_maintenance = MakeText(this, QStringLiteral("9999"), QStringLiteral("maintenance"), IDC_MAINTENANCE);
    m_averageEnergy = MakeText(this, QStringLiteral("99999"), QStringLiteral("averageEnergy"), IDC_AVERAGEENERGY);
    m_fatPercent = MakeText(this, QStringLiteral("99"), QStringLiteral("fatPercent"), IDC_FATPERCENT);
    m_direction = MakeText(this, tr("LOSE"), QStringLiteral("direction"), IDC_DIRECTION);
    m_direction->setAlignment(Qt::AlignCenter);
    m_perWeek = MakeText(this, QStringLiteral("99.9"), QStringLiteral("perWeek"), IDC_PERWEEK);
    m_perMonth = MakeText(this, QStringLiteral("99.9"), QStringLiteral("perMonth"), IDC_PERMONTH);
    m_perQuarter = MakeText(this, QStringLiteral("999"), QStringLiteral("perQuarter"), IDC_PERQUARTER);
    m_projectedWeight = MakeText(this, QStringLiteral("9999"), QStringLiteral("projectedWeight"), IDC_PROJECTEDWEIGHT);
    m_days = new CQuantityEdit({Quantity::Number, {M::kMinDays, M::kMaxDays, 1}, m_units}, QStringLiteral("999"),
                               QStringLiteral("days"), IDC_DAYS, this);
}

CWeightControlPlanDlg::PlanSpins CWeightControlPlanDlg::CreateSpins()
{
    auto* weightSpin = MakeSpin(this, IDC_SPINWEIGHT, QStringLiteral("IDC_SPINWEIGHT"), tr("Your weight"));
    auto* activitySpin = MakeSpin(this, IDC_SPINACTIVITY, QStringLiteral("IDC_SPINACTIVITY"), tr("Activity level"));
    auto* daySpin = MakeSpin(this, IDC_SPINDAY, QStringLiteral("IDC_SPINDAY"), tr("Days"));
    m_weight->TakeTypingFrom(weightSpin);
    // Set up before the constructor's ShowSettings, so that the first display can already use the
    // kilograms kept in the profile instead of a conversion of whole pounds.
    m_weight->KeepTypedKilogramsFor(m_profile, PersonalDetail::CurrentWeight);
    m_activity->TakeTypingFrom(activitySpin);
    m_days->TakeTypingFrom(daySpin);
    // The spin buttons differ in their delay alone; the loop gives them the same look.
    const std::pair<CSpinButton*, int> delays[] = {{weightSpin, CWeightControlPlanModel::kWeightSpinDelay},
                                                   {activitySpin, CWeightControlPlanModel::kActivitySpinDelay},
                                                   {daySpin, CWeightControlPlanModel::kDaysSpinDelay}};
    for (const auto& [spin, delay] : delays) {
        spin->SetNumProperty("Delay", delay);
        spin->SetNumProperty("SpinOrientation", 1);
        spin->SetNumProperty("BorderThickness", 1);
        spin->SetNumProperty("TdThickness", 2);
    }
    // The order must match the members of PlanSpins. A swap would put a button beside the wrong
    // value without changing what it steps.
    return {weightSpin, activitySpin, daySpin};
}

// Translates at run time a text that the caller has marked with QT_TR_NOOP, which is how the
// translation tools find it; tr on a variable alone would not show them the text.
QLabel* CWeightControlPlanDlg::MakeLabel(const char* text) { return new QLabel(tr(text), this); }

// The tool's own texts stay as they are in pounds.
QLabel* CWeightControlPlanDlg::WeightLabel(const char* pounds, const QString& kilograms)
{
    // The two texts arrive in different states: `kilograms` has been through tr at the call, while
    // `pounds` is only marked and gets translated by MakeLabel. Passing an already translated text
    // as `pounds` would not fit.
    return m_units.weight == WeightUnit::Kilogram ? new QLabel(kilograms, this) : MakeLabel(pounds);
}

QGridLayout* CWeightControlPlanDlg::CreatePersonRows(const PlanSpins& spins)
{
    const auto text = [this](const char* s) { return MakeLabel(s); };
    auto* person = new QGridLayout;
    // Columns 0 to 3 hold the label, the value, the spin button and the unit. The note on the
    // activity scale runs over columns 3 to 5, and column 5 takes the spare width so the others
    // stay close together.
    person->addWidget(text(QT_TR_NOOP("Your weight")), 0, 0);
    person->addWidget(m_weight, 0, 1);
    person->addWidget(spins.weight, 0, 2);
    person->addWidget(WeightLabel(QT_TR_NOOP("lbs."), tr("kg")), 0, 3);
    person->addWidget(text(QT_TR_NOOP("Activity level")), 1, 0);
    person->addWidget(m_activity, 1, 1);
    person->addWidget(spins.activity, 1, 2);
    person->addWidget(text(QT_TR_NOOP("[ 1 = Sedentary   to   10 = Strenuous ]")), 1, 3, 1, 3);
    person->addWidget(text(QT_TR_NOOP("Calories required to maintain your\ncurrent weight:")), 2, 0);
    person->addWidget(m_maintenance, 2, 1);
    person->addWidget(m_units.energy == EnergyUnit::Kilojoule ? new QLabel(tr("kJ a day."), this)
                                                              : text(QT_TR_NOOP("Calories a day.")),
                      2, 3);
    person->addWidget(text(QT_TR_NOOP("Average daily caloric intake:")), 3, 0);
    person->addWidget(m_averageEnergy, 3, 1);
    person->addWidget(text(QT_TR_NOOP("Average fat content of plan:")), 4, 0);
    person->addWidget(m_fatPercent, 4, 1);
    person->addWidget(text("%"), 4, 3);
    person->setColumnStretch(5, 1);
    return person;
}

QGridLayout* CWeightControlPlanDlg::CreateProjectionRows()
{
    const auto text = [this](const char* s) { return MakeLabel(s); };
    auto* projection = new QGridLayout;
    projection->addWidget(text(QT_TR_NOOP("With this plan, on average, you")), 0, 0, 1, 3);
    // The direction spans the three rows beside it, so one word such as LOSE reads with the
    // figures per week, per month and per quarter.
    projection->addWidget(m_direction, 1, 0, 3, 1);
    projection->addWidget(m_perWeek, 1, 1);
    projection->addWidget(WeightLabel(QT_TR_NOOP("lbs. per week."), tr("kg per week.")), 1, 2);
    projection->addWidget(m_perMonth, 2, 1);
    projection->addWidget(WeightLabel(QT_TR_NOOP("lbs. per month."), tr("kg per month.")), 2, 2);
    projection->addWidget(m_perQuarter, 3, 1);
    projection->addWidget(WeightLabel(QT_TR_NOOP("lbs. per quarter."), tr("kg per quarter.")), 3, 2);
    projection->setColumnStretch(3, 1);
    return projection;
}

// The parts form one sentence with the values inside it, for example "In other words, you should
// weigh 150 lbs. in 30 days." The field for the days belongs to this sentence, which is why its
// spin button is passed in.
QHBoxLayout* CWeightControlPlanDlg::CreateProjectedWeightRow(CSpinButton* daySpin)
{
    const auto text = [this](const char* s) { return MakeLabel(s); };
    auto* inOtherWords = new QHBoxLayout;
    inOtherWords->addWidget(text(QT_TR_NOOP("In other words, you should weigh")));
    inOtherWords->addWidget(m_projectedWeight);
    inOtherWords->addWidget(WeightLabel(QT_TR_NOOP("lbs. in"), tr("kg in")));
    inOtherWords->addWidget(m_days);
    inOtherWords->addWidget(daySpin);
    inOtherWords->addWidget(text(QT_TR_NOOP("days.")));
    inOtherWords->addStretch(1);
    return inOtherWords;
}

QDialogButtonBox* CWeightControlPlanDlg::CreateButtons(QPushButton*& done)
{
    m_print = new QPushButton(tr("&Print Plan"), this);
    m_print->setObjectName(QStringLiteral("printPlan"));
    m_print->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    done = buttons->addButton(tr("&Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("done"));
    done->setDefault(true);
    buttons->addButton(m_print, QDialogButtonBox::ActionRole);
    // accept is virtual, so this connection to QDialog's slot still runs this class's accept, with
    // its check of typed text.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    return buttons;
}

void CWeightControlPlanDlg::BindEvents()
{
    ControlEventMap events(this);
    // Activity and days step by a rule of the model alone, so a table of member pointers serves
    // both. Weight is bound separately, because its step depends on the user's unit.
    const struct {
        int id;
        bool (CWeightControlPlanModel::*spin)(SpinStep);
    } spins[] = {{IDC_SPINACTIVITY, &CWeightControlPlanModel::SpinActivity},
                 {IDC_SPINDAY, &CWeightControlPlanModel::SpinDays}};
    for (const auto& s : spins) {
        // The lambda copies the member pointer, because `s` refers to an entry of a local table
        // that is gone by the time the button is pressed.
        events.bind(s.id, kSpinDown, [this, spin = s.spin] { OnSpin(spin, SpinStep::Down); });
        events.bind(s.id, kSpinUp, [this, spin = s.spin] { OnSpin(spin, SpinStep::Up); });
    }
    events.bind(IDC_SPINWEIGHT, kSpinDown, [this] { OnWeightSpin(SpinStep::Down); });
    events.bind(IDC_SPINWEIGHT, kSpinUp, [this] { OnWeightSpin(SpinStep::Up); });
    ConnectTypedValues();
    events.bind(IDC_CMDGRAPH, kClick, [this] { OnChart(); });
}

bool CWeightControlPlanDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Delete in the plan removes the selected day, like the button.
    if (watched == m_plan && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnRemove();
        // The key counts as handled even when no day was selected, so the list does not see it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A list can have a current item that is not selected, so both are checked: Add acts on a row the
// user sees highlighted.
void CWeightControlPlanDlg::OnAdd()
{
    QListWidgetItem* item = m_diaryFiles->currentItem();
    if (!item || !item->isSelected()) {
        return;
    }
    // The item is added only once the model has taken the file. If the model refuses, neither side
    // changes, and the plan's rows still match planFiles.
    if (m_model.AddDiaryFile(m_diaryFiles->row(item))) {
        m_plan->addItem(item->text());
        ShowPlan();
    }
}

void CWeightControlPlanDlg::OnRemove()
{
    QListWidgetItem* item = m_plan->currentItem();
    if (!item || !item->isSelected()) {
        return;
    }
    const int row = m_plan->row(item);
    if (m_model.RemoveFromPlan(row)) {
        // takeItem removes the item from the list and leaves its ownership to the caller, hence
        // the delete. `item` points to the same object and must not be used after this.
        delete m_plan->takeItem(row);
        ShowPlan();
    }
}

void CWeightControlPlanDlg::OnChart()
{
    QListWidgetItem* item = m_plan->currentItem();
    if (!item || !item->isSelected()) {
        MessageBox(this, CoreText(CWeightControlPlanModel::kSelectPlanItemFirst));
        return;
    }
    // The row is a valid index here because OnAdd and OnRemove change the plan's widget and
    // planFiles in step. The totals come from the model, while the title is the text the user sees
    // in the list.
    const std::string& name = m_model.planFiles()[static_cast<size_t>(m_plan->row(item))];
    ShowCaloricAnalysis(m_profile, this, CaloricAnalysisSource::PlanDay, m_model.DayTotals(name), item->text());
}

void CWeightControlPlanDlg::OnPrint()
{
    // ShowPlan disables the button by the same test; checking again covers a call that comes by
    // another way.
    if (!m_model.CanPrint()) {
        return;
    }
    // The program's printer, confirmed in the print dialog as the diary's Print does: printing
    // straight to it could write over the file a print to a file chose last time.
    if (!m_printer) {
        // Made at the first print and kept in m_printer, so later prints from this dialog reuse
        // it. It is not made if the constructor was given a printer.
        m_ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer = m_ownPrinter.get();
    }
    if (!ConfirmPrinter(*m_printer, this,
                        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize)) {
        return;
    }
    // Override cursors stack, so this one needs its matching restore, and no return may come
    // between the two. The restore precedes the failure message, which would otherwise appear
    // under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PlanReport report = MakePlanReport(m_model);
    // Set by hand so that the printed plan uses the units the dialog shows.
    report.units = m_units;
    const bool printed =
        PrintPlanReport(*m_printer, report, m_reportFont ? SelectedReportFont(*m_reportFont, m_printer) : std::nullopt);
    QApplication::restoreOverrideCursor();
    if (!printed) {
        MessageBox(this, CoreText(kPlanNotPrinted), QMessageBox::Ok, QMessageBox::Warning);
    }
}

// Steps a value by the given model rule. False means the step changed nothing, and the widgets are
// left alone. Otherwise both parts are refreshed, since the projection depends on the settings
// too.
void CWeightControlPlanDlg::OnSpin(bool (CWeightControlPlanModel::*spin)(SpinStep), SpinStep step)
{
    if ((m_model.*spin)(step)) {
        ShowSettings();
        ShowPlan();
    }
}

void CWeightControlPlanDlg::OnWeightSpin(SpinStep step)
{
    // One of the two callbacks makes the change: in pounds the model's SpinWeight does it, in
    // kilograms the field works out the new weight and passes it, in pounds, to SetWeight. Step
    // reports a change in either case, so the refresh is the same.
    const bool changed = m_weight->Step(
        m_model.settings().currentWeight, step, [this](SpinStep s) { return m_model.SpinWeight(s); },
        [this](int pounds) { m_model.SetWeight(static_cast<uint16_t>(pounds)); });
    if (changed) {
        ShowSettings();
        ShowPlan();
    }
}

void CWeightControlPlanDlg::ConnectTypedValues()
{
    connect(m_weight, &CQuantityEdit::stepRequested, this, &CWeightControlPlanDlg::OnWeightSpin);
    connect(m_activity, &CQuantityEdit::stepRequested, this,
            [this](SpinStep step) { OnSpin(&CWeightControlPlanModel::SpinActivity, step); });
    connect(m_days, &CQuantityEdit::stepRequested, this,
            [this](SpinStep step) { OnSpin(&CWeightControlPlanModel::SpinDays, step); });
    // Pairs each field with its setter. The setters take 16 bits, and the cast relies on the field
    // having refused values outside the model's limits.
    const std::pair<CQuantityEdit*, void (CWeightControlPlanModel::*)(uint16_t)> setters[] = {
        {m_weight, &CWeightControlPlanModel::SetWeight},
        {m_activity, &CWeightControlPlanModel::SetActivity},
        {m_days, &CWeightControlPlanModel::SetDays}};
    for (const auto& [edit, set] : setters) {
        // `set` is a structured binding, which a C++17 lambda cannot capture by name; the
        // initializer makes a copy that also outlives the loop.
        connect(edit, &CQuantityEdit::valueTyped, this, [this, set = set](int value) {
            (m_model.*set)(static_cast<uint16_t>(value));
            ShowSettings();
            ShowPlan();
        });
    }
}

// Fills the fields from the model. The maintenance figure is read again each time, so it follows
// changes of weight and activity.
void CWeightControlPlanDlg::ShowSettings()
{
    const WeightControlPlanSettings& settings = m_model.settings();
    m_weight->ShowValue(settings.currentWeight);
    m_activity->ShowValue(settings.activityLevel);
    m_maintenance->setText(ToQString(FormatEnergy(m_model.maintenanceCalories(), m_units.energy, false)));
    m_days->ShowValue(settings.projectionDays);
}

// Shows what follows from the plan. Without a projection the average intake and the weights are
// blank rather than zero, so a missing result cannot be taken for a real 0; the day count, fat
// content and direction come as ready texts from the model.
void CWeightControlPlanDlg::ShowPlan()
{
    m_planDays->setText(ToQString(m_model.PlanDaysText()));
    const std::optional<WeightProjection>& projection = m_model.projection();
    m_averageEnergy->setText(
        projection ? ToQString(FormatLong(NutrientValueIn(kEnergy, m_model.planAverage()[kEnergy], m_units.energy)))
                   : QString());
    m_fatPercent->setText(ToQString(m_model.FatPercentText()));
    m_direction->setText(ToQString(m_model.DirectionText()));
    const auto weight = [&](double pounds) {
        return projection ? ToQString(FormatPoundsIn(pounds, m_units.weight)) : QString();
    };
    // The argument is evaluated before the lambda runs, so the empty case has to be tested here as
    // well, or an empty optional would be dereferenced. The 0 is not shown, since the lambda then
    // returns an empty text.
    m_perWeek->setText(weight(projection ? projection->lbsPerWeek : 0));
    m_perMonth->setText(weight(projection ? projection->lbsPerMonth : 0));
    m_perQuarter->setText(weight(projection ? projection->lbsPerQuarter : 0));
    m_projectedWeight->setText(weight(projection ? projection->projectedWeight : 0));
    m_print->setEnabled(m_model.CanPrint());
}

// The order matters: taking the typed texts updates the model through the valueTyped handlers,
// Done then works with those values, and the typed kilograms are kept last. A refused text returns
// before anything is stored and leaves the dialog open.
void CWeightControlPlanDlg::accept()
{
    if (!TakeTypedTexts({m_weight, m_activity, m_days}))
        return;
    m_model.Done();
    m_weight->StoreTypedKilograms();
    QDialog::accept();
}

}  // namespace corvane
