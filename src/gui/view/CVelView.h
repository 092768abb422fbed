#pragma once

#include "core/report/AnalysisReport.h"
#include "core/report/ReportFont.h"

// The diary view: the content of every diary window. It shows one day, lets the user pick foods
// and add them to the current meal, change amounts, delete entries and move whole meals through
// the meal clipboard, and shows the nutrient analysis of the selected entry, the meal and the day.
// Its rules are CVelViewState's and CFoodListModel's; this class maps them to widgets.

#include "core/units/Units.h"
#include "core/view/AmountEntry.h"
#include "core/view/CVelViewState.h"
#include "core/view/DiarySession.h"
#include "core/view/FoodListModel.h"
#include "core/view/ViewLayout.h"
#include "gui/app/CCommandTarget.h"
#include "gui/dialogs/CalculatorStartup.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;

namespace corvane {

class CAnalysisPanel;
class CFoodListBox;
class CPictureButton;

class CVelView : public QWidget, public CCommandTarget, private CDiaryObserver {
    Q_OBJECT
public:
    // Control identities, also the tab order of creation.
    enum {
        IDC_MEALSELECTOR = 2,
        IDC_GROUPSELECTOR = 3,
        IDC_MEALLIST = 4,
        IDC_FOODLIST = 5,
        IDC_EAT = 56,
        IDC_DELETE = 57,
        IDC_AMOUNTOK = 58,
        IDC_SEARCH = 59,
        IDC_SEARCHFIELD = 60,
        IDC_AMOUNT = 110,
        IDC_FATINDICATOR = 112,
        IDC_CHART = 113,
        IDC_SORTASCENDING = 114,
        IDC_SORTDESCENDING = 115,
        IDC_NORMAL = 116,
        IDC_REVERSE = 117,
        IDC_GLOBAL = 118,
        IDC_LOCAL = 119,
    };

    // The session is the meal clipboard, the options and the food browsing state every diary view
    // of the run shares; `foods` the foods it lists and totals; `profile` the program's settings,
    // read on every paint.
    CVelView(CVelDoc& document, DiarySession& session, FoodCatalog& foods, Profile& profile, QWidget* parent = nullptr);
    ~CVelView() override;

    bool OnCommand(CommandId id) override;
    bool OnUpdateCommand(CommandId id, CommandState& state) override;

    CVelDoc& document() const { return m_state.currentDay(); }
    const CVelViewState& state() const { return m_state; }
    const CFoodListModel& foodListModel() const { return m_foodList; }
    const CNutrients& recommendedIntake() const { return m_recommendedIntake; }

    // Where the Print command finds its printer (the program's, made when first asked for);
    // until one is set, a printer of the view's own.
    void SetPrinterSource(std::function<QPrinter&()> source) { m_printerSource = std::move(source); }
    // The turn to ask the first-run questions, shared by the program's diary views; until one is
    // set, the view's own.
    void SetFirstRunQuestions(FirstRunQuestions* shared) { m_firstRun = shared; }
    // The font Print and the PDF export print in, the program's report font; until one is set,
    // the view's own.
    void SetReportFont(ReportFont* shared) { m_reportFont = shared; }
    // The energy unit of the panel and the printed analysis (the user's choice of Options > Units).
    void SetEnergyUnit(EnergyUnit unit);
    EnergyUnit energyUnit() const { return m_energyUnit; }

    // The operations behind the controls and menus.
    void ShowMeal(int meal);
    void EatSelectedFood();
    void ApplyAmount();
    void DeleteEntry();
    void QuickInput(int command);
    void CutMeal();
    void CopyMeal();
    void PasteMeal();
    void ClearMeal();
    void SaveMealAsPersonalFood();
    // Looks for the entry highest or lowest (as the last find menu set) in a nutrient.
    void FindExtreme(int nutrient);
    void SetFindDirection(bool highest) { m_state.SetFindDirection(highest); }
    void ChooseScreenColor();
    // Prints the nutritional analysis of the day on the program's printer, page by page.
    void Print();
    // File > Export: the day as CSV or JSON (as corvane-cli export and show --json give it) or the
    // printed analysis as a PDF, by the file's extension. Empty on success, else why not.
    std::string ExportTo(const QString& file);

    // The steps of the first opening that may ask the user (intake preferences, recommended
    // intake, current weight); run once the window is up, or at once by tests.
    void FinishInitialUpdate();
    bool InitialUpdateDone() const { return m_initialUpdateDone; }

    // Controls, for tests and for the window's keyboard handling.
    QComboBox* mealSelector() const { return m_mealSelector; }
    QComboBox* groupSelector() const { return m_groupSelector; }
    CFoodListBox* mealList() const { return m_mealList; }
    CFoodListBox* foodList() const { return m_foodListBox; }
    QPushButton* eatButton() const { return m_eat; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* amountOkButton() const { return m_amountOk; }
    QLineEdit* amountField() const { return m_amountField; }
    QLineEdit* searchField() const { return m_searchField; }
    CPictureButton* fatIndicatorBelow() const { return m_fatBelow; }
    CPictureButton* fatIndicatorAtOrAbove() const { return m_fatAbove; }
    CPictureButton* chartButton() const { return m_chart; }
    CPictureButton* sortAscendingButton() const { return m_sortAscending; }
    CPictureButton* sortDescendingButton() const { return m_sortDescending; }
    CPictureButton* normalButton() const { return m_normal; }
    CPictureButton* reverseButton() const { return m_reverse; }
    CPictureButton* globalButton() const { return m_global; }
    CPictureButton* localButton() const { return m_local; }
    CAnalysisPanel* analysisPanel() const { return m_panel; }
    const ViewLayout& layoutUsed() const { return m_layout; }

    // Redraws the analysis panel and the fat indicators from the state, with the recommended
    // intake reloaded when the stored caloric need data changed.
    void RefreshPanel();

    // Big enough for the controls and a few lines of each list, so cascaded windows are usable.
    QSize sizeHint() const override;

public slots:
    // Draws the panel and the background again from the stored settings (recommended intake,
    // preferred ranges, fat warning level, screen colour) after a dialog changed one of them.
    void ReloadSettings();
    // The personal food file changed: the day's entries are totalled and shown again, and the food
    // list is made again where it may hold personal foods.
    void ReloadPersonalFoods();

signals:
    // The current food's energy in kcal (-1: no current food), after every change of the
    // selected entry; the main window shows its caloric equivalence on the status bar.
    void currentFoodEnergyChanged(int32_t kcal);
    // A main-menu command the view's own controls run (the fat indicators: the fat warning level).
    void commandRequested(CommandId id);
    // The screen colour was changed here: every diary view paints with it.
    void screenColorChanged();
    // A note for the main window's status bar (what the word search found; empty: none).
    void statusText(const QString& text);
    // This view wrote the personal food file (a meal saved as a food).
    void personalFoodsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Keys in the view's controls: the window's meal accelerators win over an edit field's own
    // cut, copy and paste, and a push button's underlined letter presses it.
    bool HandleKeyboardAccess(QObject* watched, const QKeyEvent& key);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnalysisReport MakeReport() const;
    void Export();
    // Every change of the day, whoever made it (an edit here, Undo, Redo, a reload), is shown
    // from here: its meal, the edit's selection and the totals.
    void OnDiaryEdited(const DiaryEdit& edit) override;
    void OnDiaryReplaced() override;
    void CreateControls();
    void DescribeControls();
    void ConnectControls();
    void ApplyLayout();
    QPushButton* MnemonicButton(const QKeyEvent& key) const;
    void FillMealSelector();
    void FillGroupSelector();
    void FillMealList();
    // After every change of the selected entry or the totals: amount field, panel, status line.
    void ShowItem();
    void ReportFoodEnergy();
    void OnMealListSelection();
    void OnFoodListSelection();
    void ApplyFoodListOutcome(const FoodListOutcome& outcome);
    void ShowFoodListMode();
    // Options > Search Food by Name / Show Food Groups: the food list's two modes.
    void EnterSearchMode();
    void EnterGroupMode();
    // View > Nutrient Analysis: the graph of the six meals' totals.
    void ShowNutrientAnalysis();
    void ShowPictures();
    void OpenSortMenu(SortDirection direction);
    void OpenFindMenu(bool highest);
    void ShowQuickInputMenu(QuickInputMenu menu, const QPoint& globalPos);
    int RunPopup(QMenu& menu, const QPoint& globalPos);
    void ShowMessage(const std::string& text);

    DiarySession& m_session;
    FoodCatalog& m_foods;
    Profile& m_profile;
    CVelViewState m_state;
    CFoodListModel m_foodList;
    CNutrients m_recommendedIntake;
    ViewPictures m_pictures;
    ViewLayout m_layout;
    bool m_initialUpdateDone = false;
    bool m_showsWordSearchText = false;  // the status bar tells of this view's word search
    QColor m_panelBackground;            // the screen colour the panel was last given
    std::function<QPrinter&()> m_printerSource;
    FirstRunQuestions m_ownFirstRun;
    FirstRunQuestions* m_firstRun = &m_ownFirstRun;
    ReportFont m_ownReportFont;
    ReportFont* m_reportFont = &m_ownReportFont;
    std::unique_ptr<QPrinter> m_ownPrinter;
    EnergyUnit m_energyUnit = EnergyUnit::Kilocalorie;

    QComboBox* m_mealSelector = nullptr;
    QComboBox* m_groupSelector = nullptr;
    CFoodListBox* m_mealList = nullptr;
    CFoodListBox* m_foodListBox = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_search = nullptr;
    QLineEdit* m_searchField = nullptr;
    QPushButton* m_eat = nullptr;
    QLineEdit* m_amountField = nullptr;
    QPushButton* m_amountOk = nullptr;
    CPictureButton* m_fatAbove = nullptr;
    CPictureButton* m_fatBelow = nullptr;
    CPictureButton* m_chart = nullptr;
    CPictureButton* m_global = nullptr;
    CPictureButton* m_local = nullptr;
    CPictureButton* m_normal = nullptr;
    CPictureButton* m_reverse = nullptr;
    CPictureButton* m_sortAscending = nullptr;
    CPictureButton* m_sortDescending = nullptr;
    CAnalysisPanel* m_panel = nullptr;
};

}  // namespace corvane
