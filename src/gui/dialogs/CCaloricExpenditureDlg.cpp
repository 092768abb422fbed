/*
 * Lets the user pick an activity, a weight and a duration and shows the energy spent and how many
 * repetitions make up a pound or kilogram. The model holds all three choices; the handlers change
 * it first and then redraw from it. A new activity redraws the result, while a new weight or
 * duration also redraws the input fields. Accepting takes over pending typed text before the model
 * and the typed kilograms are stored.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CCaloricExpenditureDlg.h"

#include "core/calc/CaloricExpenditure.h"
#include "gui/controls/CSpinButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/CQuantityEdit.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

CCaloricExpenditureDlg::CCaloricExpenditureDlg(Profile& profile, QWidget* parent)
    : CCaloricExpenditureDlg(profile, StoredDisplayUnits(profile), parent)
{}

// The opening row is selected in CreateControls, before BindEvents connects the list, so it is not
// reported back to the model as a choice. The first result therefore needs the explicit ShowResult
// call.
CCaloricExpenditureDlg::CCaloricExpenditureDlg(Profile& profile, const DisplayUnits& units, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_model(profile), m_units(units)
{
    PrepareToolDialog(this, tr("Caloric Expenditure"));
    CreateControls();
    BindEvents();
    ShowInputs();
    ShowResult();
}

void CCaloricExpenditureDlg::CreateControls()
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("activities"));
    m_list->setProperty("controlId", IDC_ACTIVITYLIST);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A row number doubles as the activity's index: rows are added in the order of GetActivities()
    // and Select(row) gets the bare number. Sorting the list would make it choose the wrong
    // activity.
    m_list->setSortingEnabled(false);
    for (const Activity& activity : GetActivities()) {
        m_list->addItem(CoreText(activity.name));
    }
    // Sized for a long activity name plus 40 pixels, and below for twelve lines of text, so the
    // list is usable without depending on the names it holds.
    m_list->setMinimumWidth(
        m_list->fontMetrics().horizontalAdvance(QStringLiteral("Skiing, cross-country, moderate speed")) + 40);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 12);
    m_list->setCurrentRow(m_model.selection());
    auto* activityLabel = new QLabel(tr("Activity:"), this);
    activityLabel->setBuddy(m_list);

    auto* favorite = new QPushButton(tr("Set Favorite Activity"), this);
    favorite->setObjectName(QStringLiteral("setFavorite"));
    favorite->setProperty("controlId", IDC_SETFAVORITE);
    // Keeps Enter from setting the favourite, since an auto-default button can become the dialog's
    // default when it has the focus.
    favorite->setAutoDefault(false);
    // Acts at the click and not in accept(), and uses the activity the model has selected at that
    // moment.
    connect(favorite, &QPushButton::clicked, this, [this] { m_model.SetFavoriteActivity(); });

    using M = CCaloricExpenditureModel;
    m_weight = new CQuantityEdit({Quantity::Weight, {M::kMinWeight, M::kMaxWeight, 1}, m_units}, QStringLiteral("999"),
                                 QStringLiteral("weight"), IDC_WEIGHT, this);
    // Quantity::Number marks the duration as a plain count: it is shown in minutes whatever units
    // are chosen. Both fields move in steps of 1.
    m_duration = new CQuantityEdit({Quantity::Number, {M::kMinDuration, M::kMaxDuration, 1}, m_units},
                                   QStringLiteral("999"), QStringLiteral("duration"), IDC_DURATION, this);
    m_calories = MakeValueField(this, QStringLiteral("9999"), QStringLiteral("calories"), IDC_CALORIES);
    auto* weightSpin = MakeSpin(this, IDC_SPINWEIGHT, QStringLiteral("IDC_SPINWEIGHT"), tr("Your weight"));
    auto* durationSpin = MakeSpin(this, IDC_SPINDURATION, QStringLiteral("IDC_SPINDURATION"), tr("Duration"));
    m_weight->TakeTypingFrom(weightSpin);
    // Names the profile detail that typed kilograms belong to; StoreTypedKilograms in accept()
    // writes them.
    m_weight->KeepTypedKilogramsFor(m_profile, PersonalDetail::CurrentWeight);
    m_duration->TakeTypingFrom(durationSpin);
    weightSpin->SetNumProperty("Delay", CCaloricExpenditureModel::kSpinDelay);
    durationSpin->SetNumProperty("Delay", CCaloricExpenditureModel::kSpinDelay);

    auto* values = new QGridLayout;
    values->addWidget(
        new QLabel(m_units.weight == WeightUnit::Kilogram ? tr("Your weight (kg):") : tr("Your weight (lbs.):"), this),
        0, 0);
    values->addWidget(m_weight, 0, 1);
    values->addWidget(weightSpin, 0, 2);
    values->addWidget(new QLabel(tr("Duration (minutes):"), this), 1, 0);
    values->addWidget(m_duration, 1, 1);
    values->addWidget(durationSpin, 1, 2);
    values->addWidget(
        new QLabel(m_units.energy == EnergyUnit::Kilojoule ? tr("Kilojoules expended:") : tr("Calories expended:"),
                   this),
        2, 0);
    values->addWidget(m_calories, 2, 1);
    values->setColumnStretch(0, 1);

    auto* information = new QGroupBox(tr("[ Information only, not an advice ]"), this);
    auto* lines = new QVBoxLayout(information);
    // The lines speak of the unit the weight is shown in; the kilogram's second line is its own
    // text, since a translation may name the unit there.
    const bool kilograms = m_units.weight == WeightUnit::Kilogram;
    lines->addWidget(new QLabel(tr("Everything else being the same,"), information));
    // The second argument of tr() is a disambiguation and is never displayed. The English line
    // reads the same in both cases, but each can have its own translation.
    lines->addWidget(new QLabel(kilograms ? tr("this activity should result in one", "kilogram weight loss")
                                          : tr("this activity should result in one"),
                                information));
    lines->addWidget(new QLabel(
        kilograms ? tr("kilogram weight loss if repeated") : tr("pound weight loss if repeated"), information));
    // A placeholder that ShowResult replaces before the constructor ends.
    m_repetitions = new QLabel(tr("x.x times!"), information);
    m_repetitions->setObjectName(QStringLiteral("repetitions"));
    m_repetitions->setProperty("controlId", IDC_REPETITIONS);
    lines->addWidget(m_repetitions);

    QDialogButtonBox* buttons = MakeOkButtons(this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    auto* left = new QVBoxLayout;
    left->addWidget(activityLabel);
    left->addWidget(m_list, 1);
    left->addWidget(favorite);
    auto* right = new QVBoxLayout;
    right->addLayout(values);
    right->addWidget(information);
    right->addStretch(1);
    right->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // The chain runs list, favourite, weight spin, duration spin, OK. Each call starts with the
    // widget the previous one ended with, and the fields are left out because they take their
    // typing from the spins.
    setTabOrder(m_list, favorite);
    setTabOrder(favorite, weightSpin);
    setTabOrder(weightSpin, durationSpin);
    setTabOrder(durationSpin, ok);
    m_list->setFocus();
}

void CCaloricExpenditureDlg::BindEvents()
{
    // Qt reports row -1 when a list has no current item. The list is filled once and not emptied
    // here, so the rows passed on are those of activities.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.Select(row);
        ShowResult();
    });
    // One activity is chosen at all times: what is shown and what becomes the favourite is the
    // selected one, so a Ctrl+click does not take the selection away.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        // setSelected emits itemSelectionChanged again and re-enters this handler. By then the
        // selection is not empty, so the second pass does nothing and the recursion ends.
        if (m_list->selectedItems().isEmpty() && m_list->currentItem()) {
            m_list->currentItem()->setSelected(true);
        }
    });
    ControlEventMap events(this);
    events.bind(IDC_SPINWEIGHT, kSpinDown, [this] { OnWeightSpin(SpinStep::Down); });
    events.bind(IDC_SPINWEIGHT, kSpinUp, [this] { OnWeightSpin(SpinStep::Up); });
    connect(m_weight, &CQuantityEdit::stepRequested, this, &CCaloricExpenditureDlg::OnWeightSpin);
    connect(m_duration, &CQuantityEdit::stepRequested, this,
            [this](SpinStep step) { OnSpin(&CCaloricExpenditureModel::SpinDuration, step); });
    // Redrawing the inputs puts the model's weight back into the field, so field and result rest
    // on the same number. The value must fit 16 bits, since the cast drops anything above: 65537
    // would become 1.
    connect(m_weight, &CQuantityEdit::valueTyped, this, [this](int pounds) {
        m_model.SetWeight(static_cast<uint16_t>(pounds));
        ShowInputs();
        ShowResult();
    });
    connect(m_duration, &CQuantityEdit::valueTyped, this, [this](int minutes) {
        m_model.SetDuration(static_cast<uint16_t>(minutes));
        ShowInputs();
        ShowResult();
    });
    // The duration's spin button and its field's step requests both end in OnSpin with
    // SpinDuration, so they move the value by the same rule.
    events.bind(IDC_SPINDURATION, kSpinDown,
                [this] { OnSpin(&CCaloricExpenditureModel::SpinDuration, SpinStep::Down); });
    events.bind(IDC_SPINDURATION, kSpinUp, [this] { OnSpin(&CCaloricExpenditureModel::SpinDuration, SpinStep::Up); });
}

// `spin` is the model method to call; its result says whether there is anything to redraw.
void CCaloricExpenditureDlg::OnSpin(bool (CCaloricExpenditureModel::*spin)(SpinStep), SpinStep step)
{
    if ((m_model.*spin)(step)) {
        ShowInputs();
        ShowResult();
    }
}

// Weight does not use OnSpin because its field takes part in the step. Step is given the current
// pounds, the model's own step and a setter for a given number of pounds, and reports whether the
// weight changed.
void CCaloricExpenditureDlg::OnWeightSpin(SpinStep step)
{
    const bool changed = m_weight->Step(
        m_model.weight(), step, [this](SpinStep s) { return m_model.SpinWeight(s); },
        [this](int pounds) { m_model.SetWeight(static_cast<uint16_t>(pounds)); });
    if (changed) {
        ShowInputs();
        ShowResult();
    }
}

// The model's numbers are passed on as they are; each field was built with m_units and takes care
// of the display.
void CCaloricExpenditureDlg::ShowInputs()
{
    m_weight->ShowValue(m_model.weight());
    m_duration->ShowValue(m_model.duration());
}

void CCaloricExpenditureDlg::ShowResult()
{
    // The model's calories are turned into the chosen unit at this point, matching the caption
    // that CreateControls picked from the same m_units.
    m_calories->setText(ToQString(FormatEnergy(m_model.Calories(), m_units.energy, false)));
    // The flag follows the weight unit, as the text above the label does, so the count always
    // refers to the kilogram or pound named there.
    m_repetitions->setText(CoreText(m_model.RepetitionsTemplate(m_units.weight == WeightUnit::Kilogram)));
}

void CCaloricExpenditureDlg::accept()
{
    // Typed text that has not been passed on yet must reach the model before Ok(). If a field's
    // text is not taken, the dialog stays open and nothing is stored.
    if (!TakeTypedTexts({m_weight, m_duration}))
        return;
    m_model.Ok();
    // Reached on acceptance alone, as m_model.Ok() is; leaving by reject() stores neither.
    m_weight->StoreTypedKilograms();
    QDialog::accept();
}

}  // namespace corvane
