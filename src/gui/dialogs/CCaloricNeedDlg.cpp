/*
 * Keeps three inputs and the results worked out from them in step on screen. A change comes in
 * from a spin button, a field's step request or typed text; it goes into m_model first, and the
 * fields and results are then redrawn from the model. The weight takes a path of its own, since
 * its field can also keep typed kilograms. OK takes over text still being typed, lets the model
 * store its values and closes. AskCaloricNeed wraps this in one modal call that returns the
 * confirmed inputs or nothing.
 */
#include "gui/dialogs/CCaloricNeedDlg.h"

#include "gui/controls/CSpinButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/CQuantityEdit.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

CCaloricNeedDlg::CCaloricNeedDlg(Profile& profile, QWidget* parent)
    : CCaloricNeedDlg(profile, StoredDisplayUnits(profile), parent)
{}

CCaloricNeedDlg::CCaloricNeedDlg(Profile& profile, const DisplayUnits& units, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_model(profile), m_units(units)
{
    // The order matters: BindEvents connects the fields that CreateControls makes, and the two
    // Show calls write into them.
    PrepareToolDialog(this, tr("CALORIC NEED and NUTRIENT REQUIREMENTS"));
    CreateControls();
    BindEvents();
    ShowInputs();
    ShowResults();
}

void CCaloricNeedDlg::CreateControls()
{
    using M = CCaloricNeedModel;
    // The limits are the model's own constants, so field and model work with the same range.
    m_age = new CQuantityEdit({Quantity::Number, {M::kMinAge, M::kMaxAge, 1}, m_units}, QStringLiteral("999"),
                              QStringLiteral("age"), IDC_AGE, this);
    m_weight = new CQuantityEdit({Quantity::Weight, {M::kMinWeight, M::kMaxWeight, 1}, m_units}, QStringLiteral("999"),
                                 QStringLiteral("idealWeight"), IDC_WEIGHT, this);
    // Ties the field to the profile's ideal weight, so that kilograms typed here can be stored by
    // StoreTypedKilograms in accept.
    m_weight->KeepTypedKilogramsFor(m_profile, PersonalDetail::IdealWeight);
    m_activity = new CQuantityEdit({Quantity::Number, {M::kMinActivity, M::kMaxActivity, 1}, m_units},
                                   QStringLiteral("99"), QStringLiteral("activity"), IDC_ACTIVITY, this);
    m_energy = MakeValueField(this, QStringLiteral("9999"), QStringLiteral("energy"), IDC_ENERGY);
    m_protein = MakeValueField(this, QStringLiteral("N/A"), QStringLiteral("protein"), IDC_PROTEIN);
    m_carbohydrate = MakeValueField(this, QStringLiteral("N/A"), QStringLiteral("carbohydrate"), IDC_CARBOHYDRATE);
    m_fat = MakeValueField(this, QStringLiteral("N/A"), QStringLiteral("fat"), IDC_FAT);
    // The energy may be shown in kilojoules, which needs more digits: 2500 kcal is about 10460 kJ.
    // Room for six digits is reserved up front, because the layout fixes the dialog's size to its
    // contents and a growing number would otherwise resize the window.
    m_energy->setMinimumWidth(m_energy->fontMetrics().horizontalAdvance(QStringLiteral("999900")));
    for (QLabel* grams : {m_protein, m_carbohydrate, m_fat}) {
        grams->setMinimumWidth(m_energy->minimumWidth());
    }

    auto* ageSpin = MakeSpin(this, IDC_SPINAGE, QStringLiteral("IDC_SPINAGE"), tr("Your age"));
    auto* weightSpin = MakeSpin(this, IDC_SPINWEIGHT, QStringLiteral("IDC_SPINWEIGHT"), tr("Ideal weight"));
    auto* activitySpin = MakeSpin(this, IDC_SPINACTIVITY, QStringLiteral("IDC_SPINACTIVITY"), tr("Activity level"));
    // Digits typed while a spin button has the focus go to its field. The keyboard path set up at
    // the end runs from spin button to spin button, so typing would otherwise need a click into
    // the field.
    m_age->TakeTypingFrom(ageSpin);
    m_weight->TakeTypingFrom(weightSpin);
    m_activity->TakeTypingFrom(activitySpin);
    weightSpin->SetNumProperty("Delay", CCaloricNeedModel::kWeightSpinDelay);

    auto* inputs = new QGridLayout;
    inputs->addWidget(new QLabel(tr("Your age:"), this), 0, 0);
    inputs->addWidget(m_age, 0, 1);
    inputs->addWidget(ageSpin, 0, 2);
    inputs->addWidget(
        new QLabel(m_units.weight == WeightUnit::Kilogram ? tr("Ideal weight (kg):") : tr("Ideal weight (lbs.):"),
                   this),
        1, 0);
    inputs->addWidget(m_weight, 1, 1);
    inputs->addWidget(weightSpin, 1, 2);
    inputs->addWidget(new QLabel(tr("Activity level:"), this), 2, 0);
    inputs->addWidget(m_activity, 2, 1);
    inputs->addWidget(activitySpin, 2, 2);
    inputs->addWidget(new QLabel(tr("[ 1 = Sedentary to 10 = Strenuous ]"), this), 3, 0, 1, 4);
    inputs->addWidget(new QLabel(tr("Daily caloric need:"), this), 4, 0);
    inputs->addWidget(m_energy, 4, 1);
    inputs->addWidget(new QLabel(m_units.energy == EnergyUnit::Kilojoule ? tr("kjoules") : tr("kcalories"), this), 4, 2,
                      1, 2);
    inputs->setColumnStretch(3, 1);

    auto* recommended = new QGroupBox(tr("Recommended intake"), this);
    auto* grams = new QGridLayout(recommended);
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; tr(label) looks them up in
    // the loop below. The context must stay the full class name with its namespace, or the lookup
    // finds nothing and the English text is shown.
    const std::pair<const char*, QLabel*> rows[] = {
        {QT_TRANSLATE_NOOP("corvane::CCaloricNeedDlg", "Protein:"), m_protein},
        {QT_TRANSLATE_NOOP("corvane::CCaloricNeedDlg", "Carbohydrate (minimum):"), m_carbohydrate},
        {QT_TRANSLATE_NOOP("corvane::CCaloricNeedDlg", "Total Fat (Maximum):"), m_fat}};
    int row = 0;
    for (const auto& [label, field] : rows) {
        grams->addWidget(new QLabel(tr(label), recommended), row, 0);
        grams->addWidget(field, row, 1);
        grams->addWidget(new QLabel(tr("grams"), recommended), row, 2);
        ++row;
    }
    grams->setColumnStretch(0, 1);

    QDialogButtonBox* buttons = MakeOkButtons(this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(recommended);
    layout->addWidget(buttons);
    // The window follows the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(ageSpin, weightSpin);
    setTabOrder(weightSpin, activitySpin);
    setTabOrder(activitySpin, ok);
    ageSpin->setFocus();
}

void CCaloricNeedDlg::BindEvents()
{
    ControlEventMap events(this);
    const struct {
        int id;
        bool (CCaloricNeedModel::*spin)(SpinStep);
    } spins[] = {{IDC_SPINAGE, &CCaloricNeedModel::SpinAge},
                 {IDC_SPINWEIGHT, &CCaloricNeedModel::SpinWeight},
                 {IDC_SPINACTIVITY, &CCaloricNeedModel::SpinActivity}};
    for (const auto& s : spins) {
        if (s.id == IDC_SPINWEIGHT)
            continue;
        // The member pointer is copied into the lambda, because the table is local and gone by the
        // time a button is pressed.
        events.bind(s.id, kSpinDown, [this, spin = s.spin] { OnSpin(spin, SpinStep::Down); });
        events.bind(s.id, kSpinUp, [this, spin = s.spin] { OnSpin(spin, SpinStep::Up); });
    }
    // The weight is bound apart from the other two, as its steps must go through the field's own
    // Step and not straight to the model.
    events.bind(IDC_SPINWEIGHT, kSpinDown, [this] { OnWeightSpin(SpinStep::Down); });
    events.bind(IDC_SPINWEIGHT, kSpinUp, [this] { OnWeightSpin(SpinStep::Up); });
    connect(m_age, &CQuantityEdit::stepRequested, this,
            [this](SpinStep step) { OnSpin(&CCaloricNeedModel::SpinAge, step); });
    connect(m_weight, &CQuantityEdit::stepRequested, this, &CCaloricNeedDlg::OnWeightSpin);
    connect(m_activity, &CQuantityEdit::stepRequested, this,
            [this](SpinStep step) { OnSpin(&CCaloricNeedModel::SpinActivity, step); });
    // Typed values redraw without a check for change, while the spins redraw only when the model
    // reports one.
    connect(m_age, &CQuantityEdit::valueTyped, this, [this](int age) {
        m_model.SetAge(static_cast<uint16_t>(age));
        OnTyped();
    });
    connect(m_weight, &CQuantityEdit::valueTyped, this, [this](int pounds) {
        m_model.SetWeight(static_cast<uint16_t>(pounds));
        OnTyped();
    });
    connect(m_activity, &CQuantityEdit::valueTyped, this, [this](int level) {
        m_model.SetActivity(static_cast<uint16_t>(level));
        OnTyped();
    });
}

// The inputs are redrawn too, so the fields show what the model holds after the setter.
void CCaloricNeedDlg::OnTyped()
{
    ShowInputs();
    ShowResults();
}

// Hands Step the current weight and two ways to change it: the model's own spin, or setting a
// given weight directly. Redraws only if Step reports a change.
void CCaloricNeedDlg::OnWeightSpin(SpinStep step)
{
    const bool changed = m_weight->Step(
        m_model.inputs().idealWeight, step, [this](SpinStep s) { return m_model.SpinWeight(s); },
        [this](int pounds) { m_model.SetWeight(static_cast<uint16_t>(pounds)); });
    if (changed)
        OnTyped();
}

// One handler serves age and activity; the member pointer says which of the model's spins to call.
// A false result means nothing changed, so nothing is redrawn.
void CCaloricNeedDlg::OnSpin(bool (CCaloricNeedModel::*spin)(SpinStep), SpinStep step)
{
    if ((m_model.*spin)(step)) {
        ShowInputs();
        ShowResults();
    }
}

void CCaloricNeedDlg::ShowInputs()
{
    m_age->ShowValue(m_model.inputs().age);
    m_weight->ShowValue(m_model.inputs().idealWeight);
    m_activity->ShowValue(m_model.inputs().activity);
}

// The energy is formatted here because its unit is the dialog's choice; the three gram values come
// from the model as finished texts.
void CCaloricNeedDlg::ShowResults()
{
    m_energy->setText(ToQString(FormatEnergy(m_model.Results()[kEnergy], m_units.energy, false)));
    m_protein->setText(ToQString(m_model.ProteinText()));
    m_carbohydrate->setText(ToQString(m_model.CarbohydrateText()));
    m_fat->setText(ToQString(m_model.FatText()));
}

void CCaloricNeedDlg::accept()
{
    // Text still being edited is taken over before anything is stored. If that fails, the dialog
    // stays open and neither the model nor the kilograms are written.
    if (!TakeTypedTexts({m_age, m_weight, m_activity}))
        return;
    m_model.Ok();
    m_weight->StoreTypedKilograms();
    QDialog::accept();
}

std::optional<CaloricNeedInputs> AskCaloricNeed(Profile& profile, QWidget* parent)
{
    // A visible parent is the first choice, then the modal window in front. Without either, a
    // parent that is still hidden is better than none, and the active window is the last resort.
    // Owning the dialog this way keeps it above the window the user is working in.
    QWidget* owner = parent != nullptr && parent->isVisible() ? parent : QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = parent != nullptr ? parent : QApplication::activeWindow();
    }
    CCaloricNeedDlg dialog(profile, owner);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The inputs are copied into the result, since the dialog and its model end with this
    // function.
    return dialog.model().inputs();
}

}  // namespace corvane
