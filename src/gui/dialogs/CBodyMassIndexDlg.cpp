/*
 * Keeps a weight, a height and a sex in one model and shows the index and chart that follow from
 * them. The constructor builds the controls, fills them from the model and binds the events last.
 * Spin clicks, step requests and typed numbers change the model first; ShowInputs and ShowIndex
 * then redraw the fields, the index and the chart from it. A change of sex refreshes just the
 * chart. Accepting takes over typed text that is still pending before the model and the typed
 * kilograms are stored.
 */
#include "gui/dialogs/CBodyMassIndexDlg.h"

#include "gui/controls/ChartCalls.h"

#include "gui/controls/CChart.h"
#include "gui/controls/CSpinButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/CQuantityEdit.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvane {

// The chosen units are looked up once here and copied into m_units, so the labels and fields agree
// with each other for as long as the dialog is open.
CBodyMassIndexDlg::CBodyMassIndexDlg(Profile& profile, QWidget* parent)
    : CBodyMassIndexDlg(profile, StoredDisplayUnits(profile), parent)
{}

CBodyMassIndexDlg::CBodyMassIndexDlg(Profile& profile, const DisplayUnits& units, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_model(profile), m_units(units)
{
    PrepareToolDialog(this, tr("Body Mass Index"));
    CreateControls();
    SendChartCalls(*m_chart, CBodyMassIndexModel::ChartTemplate());

    ShowInputs();
    (m_model.IsFemale() ? m_female : m_male)->setChecked(true);
    // Sends ChartUpdate as well as the index text, so the chart gets its batches in the order
    // template, update, setup, and already has the stored person's figures when the setup arrives.
    ShowIndex();
    SendChartCalls(*m_chart, CBodyMassIndexModel::ChartSetup());
    // Bound after the opening values are in place, so checking the stored sex is not a click.
    BindEvents();
}

void CBodyMassIndexDlg::CreateControls()
{
    using M = CBodyMassIndexModel;
    // The three limits are minimum, maximum and step. They come from the model's constants, so
    // field and model work with the same range; m_units decides how the field presents the value.
    m_weight = new CQuantityEdit({Quantity::Weight, {M::kMinWeight, M::kMaxWeight, M::kWeightStep}, m_units},
                                 QStringLiteral("999"), QStringLiteral("weight"), IDC_WEIGHT, this);
    // Works together with StoreTypedKilograms in accept(): the field is told here which profile
    // detail its typed kilograms belong to, and they are written there.
    m_weight->KeepTypedKilogramsFor(m_profile, PersonalDetail::CurrentWeight);
    m_height = new CQuantityEdit({Quantity::Height, {M::kMinHeight, M::kMaxHeight, M::kHeightStep}, m_units},
                                 QStringLiteral("7'11\""), QStringLiteral("height"), IDC_HEIGHT, this);
    m_index = new QLabel(QStringLiteral("bmi"), this);
    m_index->setObjectName(QStringLiteral("bmi"));
    m_index->setProperty("controlId", IDC_BMI);
    // Reserves the width of a long index up front. The dialog is fixed to its layout's size, so a
    // label that grew with its digits would resize the whole window during spinning.
    m_index->setMinimumWidth(m_index->fontMetrics().horizontalAdvance(QStringLiteral("122.100")));
    auto* note = new QLabel(this);
    note->setObjectName(QStringLiteral("bmiNote"));
    note->setProperty("controlId", IDC_BMINOTE);

    auto* weightSpin = MakeSpin(this, IDC_SPINWEIGHT, QStringLiteral("IDC_SPINWEIGHT"), tr("Your weight"));
    auto* heightSpin = MakeSpin(this, IDC_SPINHEIGHT, QStringLiteral("IDC_SPINHEIGHT"), tr("Your height"));
    // The focus starts on the weight spin and the tab order set below runs through the spins, not
    // the fields. Each field therefore has to take its typing from the spin beside it.
    m_weight->TakeTypingFrom(weightSpin);
    m_height->TakeTypingFrom(heightSpin);
    for (CSpinButton* spin : {weightSpin, heightSpin}) {
        spin->SetNumProperty("Delay", CBodyMassIndexModel::kSpinDelay);
        spin->SetNumProperty("ForeColor", CBodyMassIndexModel::kSpinForeColor);
    }

    m_male = MakeRadio(this, tr("&Male"), QStringLiteral("male"), IDC_MALE);
    m_female = MakeRadio(this, tr("&Female"), QStringLiteral("female"), IDC_FEMALE);
    // A button group is exclusive by default, so checking one sex unchecks the other and toggled
    // is emitted by both buttons.
    auto* sexGroup = new QButtonGroup(this);
    sexGroup->addButton(m_male);
    sexGroup->addButton(m_female);

    m_chart = new CChart(this);
    m_chart->SetControlId(IDC_GRAPHBMI);
    m_chart->setObjectName(QStringLiteral("IDC_GRAPHBMI"));
    m_chart->setMinimumSize(m_chart->sizeHint());

    auto* sexes = new QHBoxLayout;
    sexes->addWidget(m_male);
    sexes->addWidget(m_female);
    sexes->addStretch(1);

    auto* inputs = new QGridLayout;
    inputs->addWidget(new QLabel(tr("Your weight:"), this), 0, 0);
    inputs->addWidget(m_weight, 0, 1);
    inputs->addWidget(weightSpin, 0, 2);
    inputs->addWidget(new QLabel(m_units.weight == WeightUnit::Kilogram ? tr("kg") : tr("lbs."), this), 0, 3);
    // A height in feet and inches carries its own marks, as in 7'11", so a unit label is added for
    // centimetres alone.
    if (m_units.height == HeightUnit::Centimetre)
        inputs->addWidget(new QLabel(tr("cm"), this), 1, 3);
    inputs->addWidget(new QLabel(tr("Your height:"), this), 1, 0);
    inputs->addWidget(m_height, 1, 1);
    inputs->addWidget(heightSpin, 1, 2);
    inputs->addWidget(new QLabel(tr("Sex:"), this), 2, 0);
    inputs->addLayout(sexes, 2, 1, 1, 3);
    inputs->addWidget(new QLabel(tr("Your BMI value:"), this), 3, 0);
    inputs->addWidget(m_index, 3, 1, 1, 3);
    inputs->addWidget(note, 4, 0, 1, 4);
    // Row 5 is empty and takes the spare height, which keeps the inputs together at the top beside
    // a taller chart.
    inputs->setRowStretch(5, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(inputs);
    body->addSpacing(12);
    body->addWidget(m_chart, 1);

    QDialogButtonBox* buttons = MakeOkButtons(this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    m_print = buttons->addButton(tr("Print"), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("print"));
    m_print->setProperty("controlId", IDC_PRINT);
    // Push buttons in a QDialog are auto-default. Without this, Print could become the default
    // button and Enter would print.
    m_print->setAutoDefault(false);
    connect(m_print, &QPushButton::clicked, this, &CBodyMassIndexDlg::OnPrint);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(weightSpin, heightSpin);
    setTabOrder(heightSpin, m_male);
    setTabOrder(m_male, m_female);
    setTabOrder(m_female, m_print);
    setTabOrder(m_print, ok);
    weightSpin->setFocus();
}

void CBodyMassIndexDlg::BindEvents()
{
    ControlEventMap events(this);
    const struct {
        int id;
        bool (CBodyMassIndexModel::*spin)(SpinStep);
    } spins[] = {{IDC_SPINWEIGHT, &CBodyMassIndexModel::SpinWeight},
                 {IDC_SPINHEIGHT, &CBodyMassIndexModel::SpinHeight}};
    // This loop binds the height's spin. Weight is left to OnWeightSpin, because its steps have to
    // go through the weight field's Step and not straight to the model.
    for (const auto& s : spins) {
        if (s.id == IDC_SPINWEIGHT)
            continue;
        // The member pointer is copied into the lambda. The handlers run long after this method
        // has returned, when the local table `s` refers to is gone.
        events.bind(s.id, kSpinDown, [this, spin = s.spin] { OnSpin(spin, SpinStep::Down); });
        events.bind(s.id, kSpinUp, [this, spin = s.spin] { OnSpin(spin, SpinStep::Up); });
    }
    events.bind(IDC_SPINWEIGHT, kSpinDown, [this] { OnWeightSpin(SpinStep::Down); });
    events.bind(IDC_SPINWEIGHT, kSpinUp, [this] { OnWeightSpin(SpinStep::Up); });
    connect(m_weight, &CQuantityEdit::stepRequested, this, &CBodyMassIndexDlg::OnWeightSpin);
    connect(m_height, &CQuantityEdit::stepRequested, this,
            [this](SpinStep step) { OnSpin(&CBodyMassIndexModel::SpinHeight, step); });
    // ShowInputs writes the model's value back into the field, so the field shows what the model
    // holds after SetWeight. The number has to fit 16 bits before the cast: 65536 would arrive as
    // 0.
    connect(m_weight, &CQuantityEdit::valueTyped, this, [this](int pounds) {
        m_model.SetWeight(static_cast<uint16_t>(pounds));
        ShowInputs();
        ShowIndex();
    });
    connect(m_height, &CQuantityEdit::valueTyped, this, [this](int inches) {
        m_model.SetHeight(static_cast<uint16_t>(inches));
        ShowInputs();
        ShowIndex();
    });

    // The index does not depend on sex: only the reference bars change.
    connect(m_male, &QRadioButton::toggled, this, [this](bool checked) {
        // Switching sex emits toggled twice, with false from the old button and true from the new
        // one. Acting on true alone gives one model change and one chart update per switch.
        if (checked) {
            m_model.ChooseMale();
            SendChartCalls(*m_chart, m_model.ChartUpdate());
        }
    });
    connect(m_female, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_model.ChooseFemale();
            SendChartCalls(*m_chart, m_model.ChartUpdate());
        }
    });
}

// `spin` is the model method that steps one value. When it returns false nothing is redrawn, which
// also spares the chart a refill.
void CBodyMassIndexDlg::OnSpin(bool (CBodyMassIndexModel::*spin)(SpinStep), SpinStep step)
{
    if ((m_model.*spin)(step)) {
        ShowInputs();
        ShowIndex();
    }
}

void CBodyMassIndexDlg::OnWeightSpin(SpinStep step)
{
    // Step gets the current weight and two ways to change the model: SpinWeight, the model's own
    // step, and SetWeight for a given number of pounds. The redraw depends on its result alone,
    // whichever way was taken.
    const bool changed = m_weight->Step(
        m_model.weight(), step, [this](SpinStep s) { return m_model.SpinWeight(s); },
        [this](int pounds) { m_model.SetWeight(static_cast<uint16_t>(pounds)); });
    if (changed) {
        ShowInputs();
        ShowIndex();
    }
}

void CBodyMassIndexDlg::OnPrint()
{
    // The chart prints itself (and tells the user when it cannot).
    SendChartCalls(*m_chart, CBodyMassIndexModel::ChartPrint());
}

void CBodyMassIndexDlg::ShowInputs()
{
    m_weight->ShowValue(m_model.weight());
    m_height->ShowValue(m_model.height());
}

void CBodyMassIndexDlg::ShowIndex()
{
    m_index->setText(ToQString(m_model.IndexText()));
    SendChartCalls(*m_chart, m_model.ChartUpdate());
}

void CBodyMassIndexDlg::accept()
{
    // A number may have been typed but not yet passed on through valueTyped. It has to reach the
    // model before Ok(); if a text is not taken, the dialog stays open and nothing is stored.
    if (!TakeTypedTexts({m_weight, m_height}))
        return;
    m_model.Ok();
    // Runs on acceptance alone: closing the dialog by reject() skips both this and m_model.Ok().
    m_weight->StoreTypedKilograms();
    QDialog::accept();
}

}  // namespace corvane
