/*
 * Shows and edits one diary day: a meal's entries on one side, the foods to choose from on the
 * other, and the nutrient analysis below. Edits go to m_state; the document then reports them to
 * its observers, and OnDiaryEdited brings the meal selector, the meal list and the panel up to
 * date. Food list actions go to m_foodList, which answers with a FoodListOutcome that
 * ApplyFoodListOutcome turns into widgets, status text and messages. Code that fills a selector
 * blocks its signals, because those signals stand for the user's choice. Commands from outside
 * enter through OnCommand, and OnUpdateCommand tells which of them are enabled or checked.
 */
#include "gui/view/CVelView.h"

#include "core/food/FoodCatalog.h"
#include "gui/dialogs/CSaveMealAsFoodDlg.h"

#include "core/food/FoodString.h"
#include "core/settings/Profile.h"
#include "core/report/AnalysisReport.h"
#include "core/calc/CFatWarningModel.h"
#include "core/calc/CaloricExpenditure.h"
#include "core/calc/IntakePreference.h"
#include "core/settings/ProfileKeys.h"
#include "core/calc/RecommendedIntake.h"
#include "core/view/AmountEntry.h"
#include "core/view/AnalysisPanel.h"
#include "core/view/DiarySession.h"
#include "gui/app/CommandIds.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/CCaloricAnalysisDlg.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "gui/dialogs/CNutrientGraphDlg.h"
#include "gui/dialogs/CalculatorStartup.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/view/CAnalysisPanel.h"
#include "gui/view/CFoodListBox.h"
#include "gui/view/CPictureButton.h"
#include "core/io/AtomicFile.h"
#include "core/report/DayExport.h"
#include "gui/controls/CoreText.h"
#include "render/AnalysisPrinter.h"
#include "render/ReportDocuments.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace corvane {

namespace {

// The stored colour has red in the lowest byte, then green, then blue: 0x00FF8000 gives red 0,
// green 128, blue 255. ChooseScreenColor packs in the same order, so the two must change together.
QColor ScreenColor(const Profile& profile)
{
    const uint32_t rgb = LoadScreenColor(profile);
    return {static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF)};
}

// A window too small for the arrangement can yield a negative extent; it becomes 0 here, so a
// width of -6 gives an empty rectangle at the same corner.
QRect ToQRect(const ViewRect& r) { return {r.left, r.top, std::max(0, r.width()), std::max(0, r.height())}; }

// Whether opening a view may have to ask the user something before it can judge a day.
bool FirstRunQuestionsPending(const Profile& profile)
{
    // One missing value is enough. The ideal weight is tested by its value: GetInt falls back to
    // 0, so an absent key and a stored 0 both count as not answered yet.
    return !IsPreferredIntakeStored(profile) || !IsCaloricNeedAgeStored(profile) ||
           profile.GetInt(profile::kCaloricNeed, profile::kIdealWeight, 0) == 0 || !IsCurrentWeightStored(profile);
}

// Outline and fill of the upper area in paintEvent; they stay the same whatever screen colour the
// user picks.
const QColor kPanelGrey(128, 128, 128);
const QColor kPanelLightGrey(192, 192, 192);

}  // namespace

// The order of the body matters: the pictures are chosen before CreateControls hands their ids to
// the buttons, the controls exist before they are connected or filled, and the document may call
// back from AddObserver on. The document must outlive the view, since the destructor still calls
// it.
CVelView::CVelView(CVelDoc& document, DiarySession& session, FoodCatalog& foods, Profile& profile, QWidget* parent)
    : QWidget(parent),
      m_session(session),
      m_foods(foods),
      m_profile(profile),
      m_state(document, foods),
      m_foodList(session.foodBrowsing, foods)
{
    setObjectName(QStringLiteral("CVelView"));
    m_session.fatWarningLevel = LoadFatWarningLevel(m_profile);
    // A click on the surface gives the view the focus, which it hands on to I Eat.
    setFocusPolicy(Qt::ClickFocus);
    // Without a primary screen the pictures are chosen as for a colour screen 768 pixels high, the
    // same fallback height that ApplyLayout uses.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen != nullptr ? screen->geometry().height() : 768;
    const bool monochrome = screen != nullptr && screen->depth() == 1;
    m_pictures = ChooseViewPictures(monochrome, screenHeight);

    CreateControls();
    ConnectControls();
    FillMealSelector();
    FillGroupSelector();
    // FillGroupSelector blocks the selector's signals, so filling it lists no foods; the first
    // group's lines have to be asked for here.
    ApplyFoodListOutcome(m_foodList.FillGroup(m_foodList.GroupSelection()));
    ShowFoodListMode();
    LoadViewOptions(m_profile, m_session.viewOptions);
    // After m_state, which totals the change first.
    document.AddObserver(this);
    // Fills the meal list, the amount field and the panel. The recommended intake is not loaded
    // yet, and RefreshPanel leaves it alone until m_initialUpdateDone is set.
    ShowMeal(0);
    m_eat->setFocus();
    setWhatsThis(tr("<b>Diary day</b><p>Pick a food group and a food on the right and press "
                    "<b>I Eat</b> to add one serving to the meal on the left. Select an entry to "
                    "see its values below, type its grams and press <b>Amt. OK</b>, or click the "
                    "window's background for quick amounts.</p>"));

    // The timer has the view as its context object, so if the view is destroyed before the event
    // loop gets to it, the call is dropped. With nothing to ask, the values are loaded at once and
    // the panel is complete before the first paint.
    if (FirstRunQuestionsPending(m_profile)) {
        // Asked once the window is up, so the questions have the diary behind them.
        QTimer::singleShot(0, this, &CVelView::FinishInitialUpdate);
    } else {
        FinishInitialUpdate();
    }
}

// Takes the view off the document's observer list, so that a later edit does not call a destroyed
// view.
CVelView::~CVelView() { document().RemoveObserver(this); }

// Each control is a child of the view, which deletes it. Geometry is left to ApplyLayout, and
// texts for the selectors and lists come later, once the connections are made.
void CVelView::CreateControls()
{
    // Creation order is the tab order.
    m_mealSelector = new QComboBox(this);
    m_mealSelector->setObjectName(QStringLiteral("mealSelector"));
    m_groupSelector = new QComboBox(this);
    m_groupSelector->setObjectName(QStringLiteral("groupSelector"));
    m_groupSelector->setMaxVisibleItems(30);
    m_mealList = new CFoodListBox(m_foods, this);
    m_mealList->setObjectName(QStringLiteral("mealList"));
    m_foodListBox = new CFoodListBox(m_foods, this);
    m_foodListBox->setObjectName(QStringLiteral("foodList"));
    m_delete = new QPushButton(tr("&Delete"), this);
    m_search = new QPushButton(tr("&Search"), this);
    m_search->hide();  // the Global button does the same
    m_searchField = new QLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_eat = new QPushButton(tr("I &Eat"), this);
    m_amountField = new QLineEdit(this);
    m_amountField->setObjectName(QStringLiteral("amountField"));
    m_amountField->setAccessibleName(tr("Amount in grams"));
    m_amountOk = new QPushButton(tr("Amt. O&K"), this);
    for (QPushButton* button : {m_delete, m_search, m_eat, m_amountOk}) {
        button->setAutoDefault(false);
    }

    // SetPicture fixes the button's size to its picture, which is why ApplyLayout only moves these
    // buttons. The caption is not drawn: it supplies the tooltip, the accessible name and, where
    // it has an ampersand, the shortcut, such as Alt+G for Global.
    const auto picture = [this](const QString& caption, int bitmap, const char* name) {
        auto* button = new CPictureButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->SetPicture(bitmap);
        return button;
    };
    m_fatAbove = picture(tr("Fat warning"), m_pictures.fatAtOrAbove, "fatAtOrAbove");
    m_fatBelow = picture(tr("Fat below warning level"), m_pictures.fatBelow, "fatBelow");
    m_chart = picture(tr("Caloric analysis"), m_pictures.chart, "chart");
    m_global = picture(tr("&Global"), m_pictures.global, "global");
    m_local = picture(tr("&Local"), m_pictures.local, "local");
    m_normal = picture(tr("&Normal"), m_pictures.normalActive, "normal");
    m_reverse = picture(tr("&Reverse"), m_pictures.reverseInactive, "reverse");
    m_sortAscending = picture(tr("Sort ascending"), m_pictures.sortAscendingIdle, "sortAscending");
    m_sortDescending = picture(tr("Sort descending"), m_pictures.sortDescendingIdle, "sortDescending");
    // These three depend on the selected entry and stay hidden until RefreshPanel gets a model
    // from the panel that asks for them.
    m_fatAbove->hide();
    m_fatBelow->hide();
    m_chart->hide();

    m_panel = new CAnalysisPanel(this);
    m_panel->setObjectName(QStringLiteral("analysisPanel"));
    m_panel->setFocusPolicy(Qt::NoFocus);
    DescribeControls();

    // A key press goes to the focused child first, so the view must filter its children to see it
    // in time. findChildren also goes down into the lists and selectors, but finds only what
    // exists now: a control created after this loop would miss the view's key handling.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void CVelView::DescribeControls()
{
    // What a screen reader says for each control; the buttons' captions name them already.
    const auto describe = [](QWidget* widget, const QString& name, const QString& description) {
        // An empty name leaves the widget's own: a push button is announced by its text, a picture
        // button by the name its constructor took from the caption.
        if (!name.isEmpty())
            widget->setAccessibleName(name);
        widget->setAccessibleDescription(description);
    };
    describe(this, tr("Diary"), tr("One day of eating: its meals, the foods to choose from and the nutrient analysis"));
    describe(m_mealSelector, tr("Meal"), tr("The meal shown in the list below"));
    describe(m_groupSelector, tr("Food group"), tr("The food group listed below, or the search results"));
    describe(m_mealList, tr("Foods of the meal"), tr("What was eaten at this meal, with the amounts"));
    describe(m_foodListBox, tr("Foods to choose from"),
             tr("Double click a food, or press I Eat, to add it to the meal"));
    describe(m_delete, QString(), tr("Removes the selected food from the meal"));
    describe(m_searchField, tr("Search text"), tr("Part of a food name to look for; a leading ! looks for the others"));
    describe(m_eat, QString(), tr("Adds the selected food to the meal"));
    describe(m_amountField, tr("Amount in grams"), tr("The amount of the selected entry, in grams"));
    describe(m_amountOk, QString(), tr("Sets the selected entry to the amount typed"));
    describe(m_fatAbove, QString(),
             tr("The selected food's share of energy from fat is at or above the warning level"));
    describe(m_fatBelow, QString(), tr("The selected food's share of energy from fat is below the warning level"));
    describe(m_chart, QString(), tr("Shows the caloric analysis of the selected food"));
    describe(m_global, QString(), tr("Searches all foods for the search text"));
    describe(m_local, QString(), tr("Searches the listed foods for the search text"));
    describe(m_normal, QString(), tr("Lists the food groups in their normal order"));
    describe(m_reverse, QString(), tr("Lists the food groups in reverse order"));
    describe(m_sortAscending, QString(), tr("Sorts the listed foods by a nutrient, lowest first"));
    describe(m_sortDescending, QString(), tr("Sorts the listed foods by a nutrient, highest first"));
}

void CVelView::ConnectControls()
{
    // Stands for a choice by the user. Code that moves the selector itself blocks this signal and
    // fills the list on its own, otherwise ShowMeal would run a second time in the middle of the
    // update.
    connect(m_mealSelector, &QComboBox::currentIndexChanged, this, [this](int meal) { ShowMeal(meal); });
    connect(m_groupSelector, &QComboBox::currentIndexChanged, this,
            [this](int position) { ApplyFoodListOutcome(m_foodList.FillGroup(position)); });
    connect(m_mealList, &CFoodListBox::LineSelectionChanged, this, &CVelView::OnMealListSelection);
    connect(m_foodListBox, &CFoodListBox::LineSelectionChanged, this, &CVelView::OnFoodListSelection);
    connect(m_foodListBox, &CFoodListBox::doubleClicked, this, [this] { EatSelectedFood(); });
    connect(m_eat, &QPushButton::clicked, this, &CVelView::EatSelectedFood);
    connect(m_delete, &QPushButton::clicked, this, &CVelView::DeleteEntry);
    connect(m_amountOk, &QPushButton::clicked, this, &CVelView::ApplyAmount);
    connect(m_amountField, &QLineEdit::returnPressed, this, &CVelView::ApplyAmount);
    // Shared by the Search button, the Global button and Enter in the search field. The wait
    // cursor is taken off before the outcome is applied, because applying it may open a message
    // box.
    const auto searchGlobal = [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // With the option on, only words are searched for; with it off, the method is
        // NameThenWords. The option is read at each search, so a toggle counts from the next one.
        const SearchMethod method =
            m_session.viewOptions.searchByWords ? SearchMethod::Words : SearchMethod::NameThenWords;
        const FoodListOutcome outcome = m_foodList.SearchGlobal(m_searchField->text().toStdString(), method);
        QApplication::restoreOverrideCursor();
        ApplyFoodListOutcome(outcome);
    };
    connect(m_search, &QPushButton::clicked, this, searchGlobal);
    connect(m_global, &CPictureButton::clicked, this, searchGlobal);
    connect(m_searchField, &QLineEdit::returnPressed, this, searchGlobal);
    connect(m_local, &CPictureButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const FoodListOutcome outcome = m_foodList.SearchLocal(m_searchField->text().toStdString());
        QApplication::restoreOverrideCursor();
        ApplyFoodListOutcome(outcome);
    });
    // The indicators run Options > Fat Warning Level through the menus' route.
    connect(m_fatAbove, &CPictureButton::clicked, this, [this] { emit commandRequested(cmd::OptFatWarningLevel); });
    connect(m_fatBelow, &CPictureButton::clicked, this, [this] { emit commandRequested(cmd::OptFatWarningLevel); });
    connect(m_chart, &CPictureButton::clicked, this,
            [this] { ShowFoodItemCaloricAnalysis(m_profile, this, m_state.itemTotals()); });
    connect(m_sortAscending, &CPictureButton::clicked, this, [this] { OpenSortMenu(SortDirection::Ascending); });
    connect(m_sortDescending, &CPictureButton::clicked, this, [this] { OpenSortMenu(SortDirection::Descending); });
    connect(m_normal, &CPictureButton::clicked, this,
            [this] { ApplyFoodListOutcome(m_foodList.SetGroupOrder(GroupOrder::Normal)); });
    connect(m_reverse, &CPictureButton::clicked, this,
            [this] { ApplyFoodListOutcome(m_foodList.SetGroupOrder(GroupOrder::Reverse)); });
}

// Loads what the panel needs to judge a day, asking the user for what the profile lacks. It may be
// entered several times through the timer, and the done flag makes a late call harmless.
void CVelView::FinishInitialUpdate()
{
    if (m_initialUpdateDone) {
        return;
    }
    // m_firstRun says whether first-run questions are already being asked. Dialogs run their own
    // event loop, so this timer can fire while one is open; trying again every 100 ms keeps a
    // second set of questions from opening on top of it.
    if (m_firstRun->asking()) {
        QTimer::singleShot(100, this, &CVelView::FinishInitialUpdate);
        return;
    }
    // The flag is held over all three steps, and must be cleared afterwards, or a view still
    // waiting would go on retrying for ever.
    m_firstRun->SetAsking(true);
    LoadIntakePreferences(m_profile, this);
    m_recommendedIntake = LoadRecommendedIntake(m_profile, [this] { return AskCaloricNeed(m_profile, this); });
    EnsureCurrentWeight(m_profile, this);
    m_firstRun->SetAsking(false);
    // Set before RefreshPanel, which tests it to decide whether the recommended intake may be
    // reloaded. While the questions are open it is still false, so paintEvent leaves the panel as
    // it is.
    m_initialUpdateDone = true;
    RefreshPanel();
    ReportFoodEnergy();
}

// ---- Layout and painting --------------------------------------------------------------------

void CVelView::ApplyLayout()
{
    // Collects what the arrangement depends on: the window's size, the font's character width and
    // line height, and the screen's height. ComputeViewLayout turns these into rectangles and
    // cells, kept in m_layout because paintEvent draws the upper area from it.
    ViewMetrics metrics;
    metrics.width = width();
    metrics.height = height();
    metrics.charWidth = fontMetrics().averageCharWidth();
    metrics.lineHeight = fontMetrics().lineSpacing();
    const QScreen* screen = QGuiApplication::primaryScreen();
    metrics.screenHeight = screen != nullptr ? screen->geometry().height() : 768;
    m_layout = ComputeViewLayout(metrics);
    const ViewLayout& l = m_layout;

    // Drop-down lists take one edit line; their opened list reaches as far as the layout says.
    const auto comboRect = [&l](const ViewRect& r) { return QRect(r.left, r.top, std::max(0, r.width()), l.eh); };
    m_mealSelector->setGeometry(comboRect(l.mealSelector));
    m_groupSelector->setGeometry(comboRect(l.groupSelector));
    m_searchField->setGeometry(ToQRect(l.searchField));
    m_search->setGeometry(ToQRect(l.searchButton));
    m_mealList->setGeometry(ToQRect(l.mealList));
    m_foodListBox->setGeometry(ToQRect(l.foodList));
    m_delete->setGeometry(ToQRect(l.deleteButton));
    m_amountOk->setGeometry(ToQRect(l.amountOkButton));
    m_amountField->setGeometry(ToQRect(l.amountField));
    m_eat->setGeometry(ToQRect(l.eatButton));
    // Some buttons share a cell and take turns in it: RefreshPanel shows one fat indicator at a
    // time, and ShowFoodListMode shows either Normal and Reverse or Global and Local.
    const auto place = [](CPictureButton* button, const ViewPoint& cell) { button->move(cell.x, cell.y); };
    place(m_fatAbove, l.fatIndicatorCell);
    place(m_fatBelow, l.fatIndicatorCell);
    place(m_chart, l.chartButtonCell);
    place(m_normal, l.normalGlobalCell);
    place(m_global, l.normalGlobalCell);
    place(m_reverse, l.reverseLocalCell);
    place(m_local, l.reverseLocalCell);
    place(m_sortAscending, l.sortAscendingCell);
    place(m_sortDescending, l.sortDescendingCell);
    // The panel takes the full width and the rest of the height: with panelTop at 420, a window
    // 600 high leaves it 180 pixels, and one 300 high leaves it 0.
    m_panel->setGeometry(0, l.panelTop, width(), std::max(0, height() - l.panelTop));
}

QSize CVelView::sizeHint() const
{
    // Wide enough for the panel's six columns to show their longest nutrient name, and high
    // enough for several lines of each list above the nine lines of the panel.
    const QFontMetrics metrics = fontMetrics();
    const int ch = metrics.lineSpacing();
    const int h = ch / 2;
    const int column = metrics.horizontalAdvance(QStringLiteral("Carbohydrate")) + 2 * h;
    // With a line spacing of 16 and the name 84 pixels wide, h is 8, a column is 84 + 16 = 100,
    // and the hint is 7 * 8 + 6 * 100 = 656 wide and 28 * 16 = 448 high.
    return {7 * h + 6 * column, 28 * ch};
}

void CVelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Recomputed for every size: the arrangement stays, the window may be any size.
    ApplyLayout();
}

void CVelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Read from the profile at each paint, so a newly stored colour needs no more than an update()
    // to appear.
    const QColor background = ScreenColor(m_profile);
    painter.fillRect(event->rect(), background);
    painter.setPen(kPanelGrey);
    painter.setBrush(kPanelLightGrey);
    const QRect upper = ToQRect(m_layout.upperArea);
    if (!upper.isEmpty()) {
        // drawRect puts a one-pixel outline on the rectangle's far edges, one pixel beyond its
        // width and height. Taking one off both keeps the frame inside the area: a width of 100
        // covers pixels 0 to 99.
        painter.drawRect(upper.adjusted(0, 0, -1, -1));
    }
    // The panel is told only when the colour differs from the one it last got, so ordinary paints
    // do not touch it.
    if (m_panelBackground != background) {
        m_panelBackground = background;
        m_panel->SetBackgroundColour(background);
    }
    // A tool dialog may have changed the recommended intake, the preferred ranges or the fat
    // warning level since the last edit; a full paint shows the values of now.
    if (m_initialUpdateDone) {
        RefreshPanel();
    }
}

// Gathers everything the panel shows into one input: the selected entry, the meal, the day, the
// recommended intake and the unit. It can be called whenever something may have changed, as the
// comparison below decides whether there is work to do.
void CVelView::RefreshPanel()
{
    if (m_initialUpdateDone) {
        ReloadRecommendedIntakeIfChanged(m_profile, m_recommendedIntake);
    }
    AnalysisPanelInput input = MakeAnalysisPanelInput(m_profile, m_session.fatWarningLevel);
    input.hasEntry = m_state.HasSelection();
    input.entry = m_state.itemTotals();
    input.servingsText = CoreText(m_state.ServingsTemplate()).toStdString();
    input.meal = m_state.CurrentMealTotals();
    input.day = m_state.dayTotals();
    input.recommendedIntake = m_recommendedIntake;
    input.energyUnit = m_energyUnit;
    // paintEvent calls this method, so the stop on unchanged input is essential: setting the input
    // and the buttons each time could ask for another paint from within every paint. A new value
    // the panel shows must be part of the input, or its change would be missed here.
    if (input == m_panel->Input()) {
        return;
    }
    m_panel->SetInput(input);
    // The panel works out its model from the input, so it is read after SetInput. The buttons
    // above then follow the same judgement as the panel's figures.
    const AnalysisPanelModel model = m_panel->Model();
    m_fatBelow->setVisible(model.fatIndicator == FatIndicator::Below);
    m_fatAbove->setVisible(model.fatIndicator == FatIndicator::AtOrAbove);
    m_chart->setVisible(model.chartButtonVisible);
}

// The unit is part of the panel's input, so the refresh finds a difference and redraws; MakeReport
// and the JSON export read the same field.
void CVelView::SetEnergyUnit(EnergyUnit unit)
{
    m_energyUnit = unit;
    ReloadSettings();
}

void CVelView::ReloadPersonalFoods()
{
    // The same order as for a change in the document: m_state first, then the view, which reads
    // its totals and selection from m_state.
    m_state.OnDiaryReplaced();
    OnDiaryReplaced();
    RefreshPanel();
    // A list that may hold personal foods shows the file as it is now, made as it was made; the
    // status bar and the focus stay as they are.
    if (m_foodList.RefreshLines()) {
        // Done by hand rather than through ApplyFoodListOutcome, which could also change the
        // status text, open a message or move the focus.
        m_foodListBox->ShowModel(m_foodList);
        if (m_foodListBox->currentIndex().isValid())
            m_foodListBox->scrollTo(m_foodListBox->currentIndex());
        ShowPictures();
    }
}

// RefreshPanel covers the figures, update() what paintEvent draws itself, such as the background
// in the screen colour.
void CVelView::ReloadSettings()
{
    RefreshPanel();
    update();
}

// Makes the four buttons match m_foodList. SetPicture returns at once for a picture already shown,
// so this may run after every outcome. Normal and Reverse are set from one value, so exactly one
// of them looks active.
void CVelView::ShowPictures()
{
    m_sortAscending->SetPicture(m_foodList.AscendingPicture() == SortPicture::Sorted ? m_pictures.sortAscendingSorted
                                                                                     : m_pictures.sortAscendingIdle);
    m_sortDescending->SetPicture(m_foodList.DescendingPicture() == SortPicture::Sorted ? m_pictures.sortDescendingSorted
                                                                                       : m_pictures.sortDescendingIdle);
    const bool normal = m_foodList.NormalButtonActive();
    m_normal->SetPicture(normal ? m_pictures.normalActive : m_pictures.normalInactive);
    m_reverse->SetPicture(normal ? m_pictures.reverseInactive : m_pictures.reverseActive);
}

// ---- Meals and entries ----------------------------------------------------------------------

void CVelView::FillMealSelector()
{
    // Clearing, adding the first item and choosing an index all change the current index.
    // Unblocked, the first item would run ShowMeal(0), and a current meal of 2 would be lost
    // before the last line of this method reads it.
    const QSignalBlocker blocker(m_mealSelector);
    m_mealSelector->clear();
    for (int m = 0; m < kMealCount; ++m) {
        m_mealSelector->addItem(CoreText(GetMealName(m)));
    }
    m_mealSelector->setCurrentIndex(m_state.currentMealIndex());
}

// Filling sends no LineSelectionChanged, so this does not come back through OnMealListSelection.
// The list shows the meal itself and not a copy, so the meal has to outlive its showing.
void CVelView::FillMealList() { m_mealList->ShowMeal(m_state.CurrentMeal(), m_state.selectedEntry()); }

// Brings everything that depends on the selected entry up to date. The amount field is
// overwritten, so text typed but not applied is lost.
void CVelView::ShowItem()
{
    m_amountField->setText(QString::fromStdString(m_state.AmountText()));
    RefreshPanel();
    ReportFoodEnergy();
}

void CVelView::ReportFoodEnergy() { emit currentFoodEnergyChanged(m_state.CurrentFoodEnergy()); }

void CVelView::ShowMeal(int meal)
{
    // An emptied selector reports -1, which is turned away here along with any index past the last
    // meal.
    if (meal < 0 || meal >= kMealCount) {
        return;
    }
    // m_state goes first, because FillMealList and ShowItem read the current meal and its
    // selection from there.
    m_state.ShowMeal(meal);
    if (m_mealSelector->currentIndex() != meal) {
        const QSignalBlocker blocker(m_mealSelector);
        m_mealSelector->setCurrentIndex(meal);
    }
    FillMealList();
    ShowItem();
}

void CVelView::OnMealListSelection()
{
    // SelectedLine is -1 when no line is selected, and that is passed on so the state drops its
    // selection too.
    m_state.SelectEntry(m_mealList->SelectedLine());
    ShowItem();
}

void CVelView::OnDiaryEdited(const DiaryEdit& edit)
{
    // The selector tells which meal is on screen. m_state has handled the edit before this call,
    // so its current meal cannot serve to tell whether the list must be filled anew.
    const bool shown = m_mealSelector->currentIndex() == edit.meal;
    if (!shown) {
        // Undo and Redo show the meal they change.
        const QSignalBlocker blocker(m_mealSelector);
        m_mealSelector->setCurrentIndex(edit.meal);
        FillMealList();
    } else if (edit.kind == DiaryEdit::Kind::Insert) {
        // Only the changed rows are reported, which spares laying out the whole list: two entries
        // pasted at position 3 become rows 3 and 4, and the lines below move down. The new
        // selection comes from m_state, so list and state agree afterwards.
        m_mealList->EntriesInserted(edit.position, static_cast<int>(edit.entries.size()), m_state.selectedEntry());
    } else if (edit.kind == DiaryEdit::Kind::Remove) {
        m_mealList->EntriesRemoved(edit.position, static_cast<int>(edit.entries.size()), m_state.selectedEntry());
    } else if (m_mealList->SelectedLine() != m_state.selectedEntry()) {
        // A new amount keeps the lines, which show the foods only.
        FillMealList();
    }
    if (m_state.HasSelection()) {
        m_mealList->scrollTo(m_mealList->currentIndex());
    }
    ShowItem();
}

// Shows the current meal anew from scratch, since after a replacement no single edit describes
// what changed.
void CVelView::OnDiaryReplaced() { ShowMeal(m_state.currentMealIndex()); }

// Nothing is refreshed here: the new entry reaches the list and the panel through OnDiaryEdited.
// The button, a double click and Enter on the food list all end up in this method.
void CVelView::EatSelectedFood()
{
    const int food = m_foodListBox->SelectedFood();
    if (food < 0) {
        return;
    }
    m_state.EatFood(static_cast<int16_t>(food));
}

void CVelView::ApplyAmount()
{
    if (!m_state.ApplyAmount(m_amountField->text().toStdString())) {
        // An emptied field changes nothing: it shows the stored amount again.
        m_amountField->setText(QString::fromStdString(m_state.AmountText()));
        return;
    }
    // Rewrites the field from the state, so what was typed reappears in the form the state gives
    // it.
    ShowItem();
}

void CVelView::QuickInput(int command) { m_state.QuickInput(command); }

void CVelView::DeleteEntry()
{
    if (m_state.DeleteEntry()) {
        // Keeps the focus on the button after a deletion started by the keyboard or the mnemonic,
        // so the next one needs no way back to it.
        m_delete->setFocus();
    }
}

void CVelView::ShowMessage(const std::string& text) { MessageBox(this, CoreText(text)); }

void CVelView::CopyMeal()
{
    // The clipboard belongs to the session and not to the system, so meals copied here do not
    // replace text the user copied elsewhere. A result other than Done comes with its own message;
    // Cut, Clear and Paste follow the same pattern.
    const MealEditResult result = m_state.CopyMeal(m_session.mealClipboard);
    if (result != MealEditResult::Done) {
        ShowMessage(GetMealEditMessage(result));
    }
}

void CVelView::CutMeal()
{
    const MealEditResult result = m_state.CutMeal(m_session.mealClipboard);
    if (result != MealEditResult::Done) {
        ShowMessage(GetMealEditMessage(result));
    }
}

void CVelView::ClearMeal()
{
    const MealEditResult result = m_state.ClearMeal();
    if (result != MealEditResult::Done) {
        ShowMessage(GetMealEditMessage(result));
    }
}

void CVelView::SaveMealAsPersonalFood()
{
    // Written to the file the program reads its personal foods from.
    CSaveMealAsFoodDlg dialog(m_state.CurrentMealTotals(), m_foods, m_foods.Personal().Path(), this);
    if (dialog.exec() == QDialog::Accepted) {
        // Only an accepted dialog is announced. The view does not reload its own foods here;
        // ReloadPersonalFoods is the method that does so.
        emit statusText(tr("Saved as personal food %1.").arg(dialog.SavedFood()));
        emit personalFoodsChanged();
    }
}

void CVelView::PasteMeal()
{
    const MealEditResult result = m_state.PasteMeal(m_session.mealClipboard);
    if (result != MealEditResult::Done) {
        ShowMessage(GetMealEditMessage(result));
    }
    m_eat->setFocus();
}

void CVelView::FindExtreme(int nutrient)
{
    // A day without entries gets a message, while a search that finds nothing below ends silently
    // and leaves the meal and selection as they were.
    if (m_state.currentDay().GetEntryCount() == 0) {
        ShowMessage(kNoFoodInFileText);
        return;
    }
    const std::optional<FoundEntry> found = m_state.FindExtreme(nutrient);
    if (!found) {
        return;
    }
    {
        // The list is filled below from the state's own meal and selection. Letting the signal
        // through would run ShowMeal on the state in between, which could disturb the entry just
        // found.
        const QSignalBlocker blocker(m_mealSelector);
        m_mealSelector->setCurrentIndex(found->meal);
    }
    FillMealList();
    m_mealList->scrollTo(m_mealList->currentIndex());
    ShowItem();
    // With the text selected and the field focused, typing at once replaces the amount of the
    // entry found.
    m_amountField->selectAll();
    m_amountField->setFocus();
}

// ---- Food list ------------------------------------------------------------------------------

void CVelView::FillGroupSelector()
{
    // Unblocked, rebuilding the names would call FillGroup and come back into
    // ApplyFoodListOutcome, which may be the very caller of this method.
    const QSignalBlocker blocker(m_groupSelector);
    m_groupSelector->clear();
    for (const std::string& name : m_foodList.GroupSelectorNames()) {
        m_groupSelector->addItem(CoreText(name));
    }
    m_groupSelector->setCurrentIndex(m_foodList.GroupSelection());
}

// The one place where an outcome of m_foodList reaches the widgets. Selector, lines and pictures
// are settled first, because the message box further down waits for the user with the list in view
// behind it.
void CVelView::ApplyFoodListOutcome(const FoodListOutcome& outcome)
{
    if (outcome.groupSelectorChanged) {
        FillGroupSelector();
    }
    if (outcome.linesChanged) {
        m_foodListBox->ShowModel(m_foodList);
        if (m_foodListBox->currentIndex().isValid()) {
            m_foodListBox->scrollTo(m_foodListBox->currentIndex());
        }
    }
    ShowPictures();
    // The flag remembers that the status bar holds a note of this list. After a word search,
    // choosing a group changes the lines and brings no text, so the note is cleared; an outcome
    // that leaves the lines alone keeps it.
    if (!outcome.statusText.empty()) {
        emit statusText(CoreText(outcome.statusText));
        m_showsWordSearchText = true;
    } else if (m_showsWordSearchText && outcome.linesChanged) {
        // The list no longer holds what the word search found: its note goes with it.
        emit statusText(QString());
        m_showsWordSearchText = false;
    }
    if (!outcome.message.empty()) {
        MessageBox(this, CoreText(outcome.message, outcome.messageShown));
    }
    // Comes after the message box, whose closing hands the focus back to the window; set earlier,
    // the focus could end up elsewhere.
    if (outcome.focusSearchField) {
        m_searchField->selectAll();
        m_searchField->setFocus();
    }
}

void CVelView::ShowFoodListMode()
{
    // Swaps two sets of controls that take the same place above the food list. The mode is read
    // from m_foodList, so it must have been switched there before this is called.
    const bool search = m_foodList.Mode() == FoodListMode::Search;
    m_groupSelector->setVisible(!search);
    m_normal->setVisible(!search);
    m_reverse->setVisible(!search);
    m_searchField->setVisible(search);
    m_global->setVisible(search);
    m_local->setVisible(search);
}

void CVelView::OnFoodListSelection()
{
    // The model hears of the selection first and returns the lines for the pop-up. Without a
    // sorted value to show, the lines are empty and ShowSortedValuePopup returns no pop-up.
    const SortedValueOutcome outcome = m_foodList.SetSelection(m_foodListBox->SelectedLine());
    if (outcome.disarmQuickInput) {
        DisarmLeftClick(m_session.viewOptions);
    }
    m_foodListBox->ShowSortedValuePopup(outcome.popupLines);
}

int CVelView::RunPopup(QMenu& menu, const QPoint& globalPos)
{
    const QAction* chosen = menu.exec(globalPos);
    // Waits until the menu closes. 0 stands for a dismissed menu, and an item without a number
    // also reads as 0, so no real command may use that value.
    return chosen != nullptr ? chosen->data().toInt() : 0;
}

void CVelView::OpenSortMenu(SortDirection direction)
{
    const int command = m_foodListBox->ExecSortMenu(m_foodList.OpenSortMenu(direction));
    // A title line or a menu closed without a choice gives 0, which is no sort command, and the
    // list stays as it was.
    if (m_foodList.IsSortCommand(command)) {
        ApplyFoodListOutcome(m_foodList.SortFoodListCommand(command));
    }
}

void CVelView::OpenFindMenu(bool highest)
{
    // The direction is stored in m_state before the menu opens, because FindExtreme is later given
    // the nutrient alone.
    m_state.SetFindDirection(highest);
    QMenu menu(this);
    for (const FindMenuItem& item : GetFindMenuItems(highest)) {
        menu.addAction(CoreText(item.text))->setData(item.nutrient);
    }
    // The title's -1, or 0 for no choice: nothing to look for.
    const int nutrient = RunPopup(menu, m_mealList->mapToGlobal(QPoint(0, m_mealList->height() / 2)));
    if (nutrient > 0) {
        FindExtreme(nutrient);
    }
}

// ---- Mouse, focus, options ------------------------------------------------------------------

void CVelView::ShowQuickInputMenu(QuickInputMenu kind, const QPoint& globalPos)
{
    QMenu menu(this);
    for (const QuickInputItem& item : GetQuickInputItems(kind)) {
        menu.addAction(CoreText(item.text))->setData(item.command);
    }
    // Centred on the point, its top at the point.
    const int command = RunPopup(menu, globalPos - QPoint(menu.sizeHint().width() / 2, 0));
    if (IsQuickInputCommand(command)) {
        QuickInput(command);
    }
}

void CVelView::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const QPoint globalPos = event->globalPosition().toPoint();
    if (event->button() == Qt::LeftButton) {
        // TakeLeftClick decides from the view options whether this click may open the menu. The
        // left button offers servings, the right one whichever kind the user has set in the
        // options.
        if (TakeLeftClick(m_session.viewOptions)) {
            ShowQuickInputMenu(QuickInputMenu::Servings, globalPos);
        }
    } else if (event->button() == Qt::RightButton) {
        ShowQuickInputMenu(m_session.viewOptions.rightButtonMode, globalPos);
    }
}

// Compares the whole key combination with each button's mnemonic: the text "Amt. O&K" answers to
// Alt+K. Because it reads the button's text, a translated caption brings its own letter. Hidden or
// disabled buttons do not take the key.
QPushButton* CVelView::MnemonicButton(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (QPushButton* button : {m_eat, m_delete, m_amountOk}) {
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed) {
            return button;
        }
    }
    return nullptr;
}

// Qt sends ShortcutOverride before it tries shortcuts; accepting it keeps the key from the menus
// and has it delivered as an ordinary KeyPress. A mnemonic therefore passes here twice, and both
// events must be claimed.
bool CVelView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::KeyPress && HandleKeyboardAccess(watched, key)) {
        event->accept();
        return true;
    }
    // Alt+E is also the Edit menu's letter; inside the view it is I Eat's, taken before the
    // menu bar's shortcut can make the two ambiguous.
    if (QPushButton* button = MnemonicButton(key)) {
        // The click belongs to the KeyPress alone; doing it for ShortcutOverride as well would
        // press the button twice for one key.
        if (type == QEvent::KeyPress) {
            button->animateClick();
        }
        event->accept();
        return true;
    }
    // Ctrl+X, Shift+Del and the others are Cut/Copy/Paste Meal here, never the edit field's text:
    // the shortcut runs the meal command, and the key press itself does nothing to the field.
    const bool clipboardKey =
        key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste);
    // A line edit would accept the ShortcutOverride for these keys and so keep them from the menu.
    // Ignoring the event and returning true hides it from the field and leaves the shortcut free
    // to run.
    if (clipboardKey && (watched == m_amountField || watched == m_searchField)) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool CVelView::HandleKeyboardAccess(QObject* watched, const QKeyEvent& key)
{
    // The Enter key of the number pad arrives with KeypadModifier, so that modifier counts as
    // none; with Ctrl, Alt or Shift held the key is left to the list.
    const bool plain = key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
    // Enter on a highlighted food eats it, as a double click does.
    if (watched == m_foodListBox && plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        EatSelectedFood();
        return true;
    }
    // The menu key and Shift+F10 open the quick amounts the right mouse button offers, beside
    // the focused list's current line.
    const bool menuKey =
        (key.key() == Qt::Key_Menu && plain) || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
    if (menuKey && (watched == m_mealList || watched == m_foodListBox)) {
        auto* list = static_cast<QAbstractItemView*>(watched);
        const QRect line = list->visualRect(list->currentIndex());
        const QPoint anchor =
            line.isValid() ? line.bottomLeft() + QPoint(line.width() / 2, 0) : list->viewport()->rect().center();
        ShowQuickInputMenu(m_session.viewOptions.rightButtonMode, list->viewport()->mapToGlobal(anchor));
        return true;
    }
    return false;
}

void CVelView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The view does not keep the focus itself, so keys go to a control as soon as it receives it.
    m_eat->setFocus(Qt::OtherFocusReason);
}

void CVelView::ChooseScreenColor()
{
    // Qt keeps the 16 custom colours for the whole program, not per dialog, so they are reset
    // before each opening; colours added on an earlier visit do not reappear.
    for (int i = 0; i < 16; ++i) {
        QColorDialog::setCustomColor(i, Qt::white);
    }
    QColorDialog dialog(Qt::black, this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QColor colour = dialog.selectedColor();
    // Red goes into the lowest byte, as ScreenColor expects: red 255, green 128 and blue 0 are
    // stored as 255 + 128 * 256 = 33023.
    StoreScreenColor(m_profile, static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
                                    (static_cast<uint32_t>(colour.blue()) << 16));
    update();
    emit screenColorChanged();
}

// The day as this view totals it, for the printout and its PDF.
AnalysisReport CVelView::MakeReport() const
{
    AnalysisReport report = MakeAnalysisReport(m_foods, document(), document().GetTitle());
    report.fatWarningLevel = m_session.fatWarningLevel;
    // The meal and day totals are taken from m_state, so the printout carries the same figures as
    // the screen.
    for (int m = 0; m < kMealCount; ++m) {
        report.mealTotals[static_cast<size_t>(m)] = m_state.mealTotals(m);
    }
    report.dayTotals = m_state.dayTotals();
    report.energyUnit = m_energyUnit;
    return report;
}

// Returns an empty string on success and otherwise a text for the user. The extension alone picks
// the format, in any case of letters: "Day.CSV" is written as CSV, and a name without a known
// extension writes nothing and returns the hint.
std::string CVelView::ExportTo(const QString& file)
{
    const std::filesystem::path path = QFile::encodeName(file).toStdString();
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        // The PDF writer takes the file name and writes the file itself, so it bypasses the byte
        // buffer and the atomic write used for the two text formats.
        return WriteAnalysisPdf(MakeReport(), file, *m_reportFont);
    }
    std::string bytes;
    if (suffix == QLatin1String("csv")) {
        bytes = DayCsvHeader() +
                DayCsvRows(m_foods, QFileInfo(QString::fromStdString(document().GetTitle())).fileName().toStdString(),
                           document());
    } else if (suffix == QLatin1String("json")) {
        bytes = DumpJson(DayJson(m_foods, document(), DisplayUnits{m_energyUnit})) + "\n";
    } else {
        return tr("Export to .csv, .json or .pdf.").toStdString();
    }
    const FileResult result = WriteFileAtomically(path, bytes);
    // The error text names the file first, followed by the system's reason for the failure.
    return result ? std::string() : file.toStdString() + ": " + std::strerror(result.systemError);
}

void CVelView::Export()
{
    QString selected;
    // Drops the folder and the last extension only: a title ending in "week.1.day" suggests
    // "week.1.csv". An empty name from the dialog means it was cancelled.
    const QString base = QFileInfo(QString::fromStdString(document().GetTitle())).completeBaseName();
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Export"), base + QStringLiteral(".csv"),
        tr("Comma-separated values (*.csv);;JSON (*.json);;PDF of the printed analysis (*.pdf)"), &selected);
    if (file.isEmpty())
        return;
    if (const std::string error = ExportTo(file); !error.empty())
        MessageBox(this, QString::fromStdString(error), QMessageBox::Ok, QMessageBox::Warning);
}

void CVelView::Print()
{
    // Made at the first printing and kept, so the settings confirmed once are still there the next
    // time. It is not needed when m_printerSource supplies the printer.
    if (!m_printerSource && !m_ownPrinter)
        m_ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = m_printerSource ? m_printerSource() : *m_ownPrinter;
    // The report always prints whole: no page range or selection to offer.
    if (!ConfirmPrinter(printer, this, QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize)) {
        return;
    }
    // Built after the dialog is confirmed, so a cancelled print costs no totals. The wait cursor
    // is removed before a failure is reported, as the message box needs a normal pointer.
    const AnalysisReport report = MakeReport();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = PrintAnalysisReport(printer, report, *m_reportFont);
    QApplication::restoreOverrideCursor();
    if (!printed) {
        ShowMessage(analysis_report::kNotPrinted);
    }
}

// ---- Commands -------------------------------------------------------------------------------

void CVelView::EnterSearchMode()
{
    // m_foodList switches first, since ShowFoodListMode reads its mode. The field must be visible
    // before it can take the focus, and its prompt is selected so that the first key typed
    // replaces it.
    const FoodListOutcome outcome = m_foodList.EnterSearchMode();
    ShowFoodListMode();
    m_searchField->setText(CoreText(kSearchFieldPrompt));
    ApplyFoodListOutcome(outcome);
    m_searchField->selectAll();
    m_searchField->setFocus();
}

void CVelView::EnterGroupMode()
{
    const FoodListOutcome outcome = m_foodList.EnterGroupMode();
    ShowFoodListMode();
    ApplyFoodListOutcome(outcome);
}

void CVelView::ShowNutrientAnalysis()
{
    // One set of totals per meal, in meal order, so the graph can tell the meals apart.
    CNutrientGraphModel::MealTotals meals;
    for (int m = 0; m < kMealCount; ++m)
        meals[static_cast<size_t>(m)] = m_state.mealTotals(m);
    ShowNutrientGraph(m_profile, this, meals);
}

// True means that the command belongs to this view, even if the user then cancelled its dialog or
// it had nothing to do; false leaves it to others. Each command handled here also needs its case
// in OnUpdateCommand.
bool CVelView::OnCommand(CommandId id)
{
    switch (id) {
    case cmd::FilePrint:
        Print();
        return true;
    case cmd::FileExport:
        Export();
        return true;
    case cmd::OptSearchFoodByName:
        EnterSearchMode();
        return true;
    case cmd::OptShowFoodGroups:
        EnterGroupMode();
        return true;
    case cmd::OptPersonalFoodDatabase:
        ApplyFoodListOutcome(m_foodList.ListPersonalFoods());
        return true;
    case cmd::OptReverseFoodGroups:
        ApplyFoodListOutcome(m_foodList.ToggleGroupOrder());
        return true;
    case cmd::OptLeftQuickInput:
        ToggleLeftQuickInput(m_profile, m_session.viewOptions);
        return true;
    case cmd::OptSearchByWords:
        ToggleSearchByWords(m_profile, m_session.viewOptions);
        return true;
    case cmd::OptGramQuickInput:
        SetRightButtonMode(m_profile, QuickInputMenu::Grams, m_session.viewOptions);
        return true;
    case cmd::OptOunceQuickInput:
        SetRightButtonMode(m_profile, QuickInputMenu::Ounces, m_session.viewOptions);
        return true;
    case cmd::OptServingQuickInput:
        SetRightButtonMode(m_profile, QuickInputMenu::Servings, m_session.viewOptions);
        return true;
    case cmd::EditCutMeal:
        CutMeal();
        return true;
    case cmd::EditCopyMeal:
        CopyMeal();
        return true;
    case cmd::EditPasteMeal:
        PasteMeal();
        return true;
    case cmd::EditClearMeal:
        ClearMeal();
        return true;
    case cmd::EditSaveMealAsFood:
        SaveMealAsPersonalFood();
        return true;
    case cmd::FindLowest:
        OpenFindMenu(false);
        return true;
    case cmd::FindHighest:
        OpenFindMenu(true);
        return true;
    case cmd::ViewSortAscending:
        OpenSortMenu(SortDirection::Ascending);
        return true;
    case cmd::ViewSortDescending:
        OpenSortMenu(SortDirection::Descending);
        return true;
    case cmd::OptScreenColor:
        ChooseScreenColor();
        return true;
    case cmd::ViewCaloricAnalysis:
        ShowCaloricAnalysis(m_profile, this, CaloricAnalysisSource::CurrentDay, m_state.dayTotals());
        return true;
    case cmd::ViewNutrientAnalysis:
        ShowNutrientAnalysis();
        return true;
    default:
        // The fat warning and intake preference dialogs run from the command router; the main
        // window redraws every diary view afterwards.
        return false;
    }
}

// Fills in the state of the same commands that OnCommand carries out and returns false for the
// others, leaving their state untouched.
bool CVelView::OnUpdateCommand(CommandId id, CommandState& state)
{
    const ViewOptions& options = m_session.viewOptions;
    switch (id) {
    case cmd::EditCutMeal:
    case cmd::EditCopyMeal:
    case cmd::EditClearMeal:
    case cmd::EditSaveMealAsFood:
        state.enabled = m_state.CanEditMeal();
        return true;
    case cmd::EditPasteMeal:
        // Pasting depends on the session's clipboard alone, so it is possible into an empty meal,
        // while the commands above need a meal that can be edited.
        state.enabled = CVelViewState::CanPaste(m_session.mealClipboard);
        return true;
    case cmd::FindLowest:
    case cmd::FindHighest:
        state.enabled = m_state.CanFindExtreme();
        return true;
    case cmd::ViewSortAscending:
    case cmd::ViewSortDescending:
        state.enabled = true;
        return true;
    case cmd::OptLeftQuickInput:
        state.enabled = true;
        state.checked = options.leftQuickInput;
        return true;
    case cmd::OptSearchByWords:
        state.enabled = true;
        state.checked = options.searchByWords;
        return true;
    case cmd::OptGramQuickInput:
    case cmd::OptOunceQuickInput:
    case cmd::OptServingQuickInput:
        state.enabled = true;
        // The command's distance from the gram command is compared with the mode's number, so the
        // three ids must be consecutive and in the same order as the values of QuickInputMenu. For
        // the gram command the distance is 0, and it is checked when the mode's value is 0.
        state.checked = static_cast<int>(options.rightButtonMode) == ToInt(id) - ToInt(cmd::OptGramQuickInput);
        return true;
    case cmd::FilePrint:
    case cmd::FileExport:
    case cmd::OptSearchFoodByName:
    case cmd::OptShowFoodGroups:
    case cmd::OptPersonalFoodDatabase:
    case cmd::OptReverseFoodGroups:
    case cmd::OptScreenColor:
    case cmd::ViewCaloricAnalysis:
    case cmd::ViewNutrientAnalysis:
        state.enabled = true;
        return true;
    default:
        return false;
    }
}

}  // namespace corvane
