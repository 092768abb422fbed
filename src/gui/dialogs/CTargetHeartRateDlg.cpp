/*
 * Shows a target heart rate range for an age and the exercise heart rate for a counted pulse. Spin
 * buttons, arrow keys and typed text all change m_model first, and the Show methods then fill the
 * widgets from it, so the dialog does no arithmetic of its own. A change of age refreshes the
 * range and the gauge, a change of pulse the exercise rate and the gauge. On OK, typed text has to
 * reach the model before the model's Ok is called.
 */
#include "gui/dialogs/CTargetHeartRateDlg.h"

#include "gui/controls/C3DPanel.h"
#include "gui/controls/CSpinButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/CQuantityEdit.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

// The order matters: BindEvents connects the fields that CreateControls makes, and the Show calls
// write to them. The first display needs these explicit calls, because no event has come in yet.
CTargetHeartRateDlg::CTargetHeartRateDlg(Profile& profile, QWidget* parent) : QDialog(parent), m_model(profile)
{
    PrepareToolDialog(this, tr("Target Heart Rate"));
    CreateControls();
    BindEvents();
    m_age->ShowValue(m_model.age());
    ShowTargetRange();
    ShowPulse();
    ShowGauge();
}

void CTargetHeartRateDlg::CreateControls()
{
    using M = CTargetHeartRateModel;
    // The limits come from the model, so the field refuses a typed text by the model's own bounds.
    // The empty last part leaves the display units at their defaults, as a plain number needs no
    // conversion.
    m_age = new CQuantityEdit({Quantity::Number, {M::kMinAge, M::kMaxAge, 1}, {}}, QStringLiteral("999"),
                              QStringLiteral("age"), IDC_AGE, this);
    m_perMinute =
        MakeValueField(this, QStringLiteral("100 - 222"), QStringLiteral("targetPerMinute"), IDC_TARGETPERMINUTE);
    m_per10Seconds =
        MakeValueField(this, QStringLiteral("100 - 999"), QStringLiteral("targetPer10Seconds"), IDC_TARGETPER10SECONDS);
    m_pulse = new CQuantityEdit({Quantity::Number, {M::kMinPulse, M::kMaxPulse, 1}, {}}, QStringLiteral("99"),
                                QStringLiteral("pulse"), IDC_PULSE, this);
    m_exerciseRate = MakeValueField(this, QStringLiteral("999"), QStringLiteral("exerciseRate"), IDC_EXERCISERATE);
    // The samples "99" and "999" would give different widths; taking the age field's minimum for
    // both keeps the value column even.
    m_pulse->setMinimumWidth(m_age->minimumWidth());
    m_exerciseRate->setMinimumWidth(m_age->minimumWidth());

    auto* ageSpin = MakeSpin(this, IDC_SPINAGE, QStringLiteral("IDC_SPINAGE"), tr("Your age"));
    auto* pulseSpin = MakeSpin(this, IDC_SPINPULSE, QStringLiteral("IDC_SPINPULSE"), tr("Your pulse"));
    m_age->TakeTypingFrom(ageSpin);
    m_pulse->TakeTypingFrom(pulseSpin);
    for (CSpinButton* spin : {ageSpin, pulseSpin}) {
        spin->SetNumProperty("Delay", CTargetHeartRateModel::kSpinDelay);
    }

    m_gauge = new C3DPanel(this);
    m_gauge->SetControlId(IDC_PANELTHR);
    m_gauge->setObjectName(QStringLiteral("IDC_PANELTHR"));
    m_gauge->SetTextProperty("Caption", tr("Exercise heart rate in percent of the maximum"));

    auto* age = new QGridLayout;
    age->addWidget(new QLabel(tr("Your age:"), this), 0, 0);
    age->addWidget(m_age, 0, 1);
    age->addWidget(ageSpin, 0, 2);
    age->setColumnStretch(3, 1);

    auto* target = new QGroupBox(tr("Your Target Heart Rate"), this);
    auto* targetRows = new QGridLayout(target);
    targetRows->addWidget(new QLabel(tr("per minute:"), target), 0, 0);
    // The value fields were created as children of the dialog; adding them to the group box's
    // layout makes them children of the box.
    targetRows->addWidget(m_perMinute, 0, 1);
    targetRows->addWidget(new QLabel(tr("per 10 seconds:"), target), 1, 0);
    targetRows->addWidget(m_per10Seconds, 1, 1);
    targetRows->setColumnStretch(2, 1);

    auto* exercise = new QGridLayout;
    exercise->addWidget(new QLabel(tr("Take your pulse for 10 seconds during an exercise break."), this), 0, 0, 1, 4);
    exercise->addWidget(new QLabel(tr("Your pulse"), this), 1, 0);
    exercise->addWidget(m_pulse, 1, 1);
    exercise->addWidget(pulseSpin, 1, 2);
    exercise->addWidget(new QLabel(tr("Your Exercise Heart Rate (EHR)"), this), 2, 0);
    exercise->addWidget(m_exerciseRate, 2, 1);
    exercise->setColumnStretch(3, 1);

    auto* fitness = new QVBoxLayout;
    fitness->setSpacing(2);
    fitness->addWidget(new QLabel(tr("Your heart is fit and you achieve maximum benefit from your exercise"), this));
    fitness->addWidget(new QLabel(tr("if your EHR is from 65% to 85% of your maximum heart rate:"), this));
    fitness->addWidget(m_gauge);

    auto* caution = new QVBoxLayout;
    caution->setSpacing(0);
    // The macro only marks the texts for translation, and tr(line) looks them up at run time. The
    // context named in the macro has to stay this class's full name, or the lookup finds nothing
    // and the English text appears.
    for (const char* line :
         {QT_TRANSLATE_NOOP("corvane::CTargetHeartRateDlg", "Please obtain your doctor's approval"),
          QT_TRANSLATE_NOOP("corvane::CTargetHeartRateDlg", "before adopting any diet or exercise program.")}) {
        auto* label = new QLabel(tr(line), this);
        label->setAlignment(Qt::AlignHCenter);
        caution->addWidget(label);
    }

    QDialogButtonBox* buttons = MakeOkButtons(this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(age);
    layout->addWidget(target);
    layout->addLayout(exercise);
    layout->addLayout(fitness);
    layout->addLayout(caution);
    layout->addWidget(buttons);
    // The dialog keeps the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes from the age spin button to the pulse spin button to OK; the typed fields are not
    // put in this chain, since digits typed on a spin button reach them through TakeTypingFrom.
    setTabOrder(ageSpin, pulseSpin);
    setTabOrder(pulseSpin, ok);
    ageSpin->setFocus();
}

// Each value has three ways in: its spin button and the field's stepRequested share one handler,
// while typed values go to the lambdas below.
void CTargetHeartRateDlg::BindEvents()
{
    ControlEventMap events(this);
    events.bind(IDC_SPINAGE, kSpinDown, [this] { OnSpinAge(SpinStep::Down); });
    events.bind(IDC_SPINAGE, kSpinUp, [this] { OnSpinAge(SpinStep::Up); });
    events.bind(IDC_SPINPULSE, kSpinDown, [this] { OnSpinPulse(SpinStep::Down); });
    events.bind(IDC_SPINPULSE, kSpinUp, [this] { OnSpinPulse(SpinStep::Up); });
    connect(m_age, &CQuantityEdit::stepRequested, this, &CTargetHeartRateDlg::OnSpinAge);
    connect(m_pulse, &CQuantityEdit::stepRequested, this, &CTargetHeartRateDlg::OnSpinPulse);
    // valueTyped comes with a value already inside the field's range. The field is then filled
    // from the model rather than from the argument, so it shows what the model holds.
    connect(m_age, &CQuantityEdit::valueTyped, this, [this](int age) {
        m_model.SetAge(static_cast<uint16_t>(age));
        m_age->ShowValue(m_model.age());
        ShowTargetRange();
        ShowGauge();
    });
    connect(m_pulse, &CQuantityEdit::valueTyped, this, [this](int pulse) {
        m_model.SetPulse(static_cast<uint16_t>(pulse));
        ShowPulse();
        ShowGauge();
    });
}

void CTargetHeartRateDlg::OnSpinAge(SpinStep step)
{
    if (m_model.SpinAge(step)) {
        m_age->ShowValue(m_model.age());
    }
    // The maximum follows the age even at a bound.
    ShowTargetRange();
    ShowGauge();
}

// A pulse step that changes nothing needs no refresh, unlike an age step, after which the range
// and gauge are shown again in either case.
void CTargetHeartRateDlg::OnSpinPulse(SpinStep step)
{
    if (m_model.SpinPulse(step)) {
        ShowPulse();
        ShowGauge();
    }
}

void CTargetHeartRateDlg::ShowTargetRange()
{
    m_perMinute->setText(ToQString(m_model.TargetPerMinuteText()));
    m_per10Seconds->setText(ToQString(m_model.TargetPer10SecondsText()));
}

// The pulse and the rate derived from it are refreshed together, so the two cannot disagree on
// screen.
void CTargetHeartRateDlg::ShowPulse()
{
    m_pulse->ShowValue(m_model.pulse());
    m_exerciseRate->setText(ToQString(m_model.ExerciseHeartRateText()));
}

// The share depends on the age and on the pulse, so a change of either has to end here.
void CTargetHeartRateDlg::ShowGauge()
{
    m_gauge->SetNumProperty("FloodColor", m_model.ShareColor());
    m_gauge->SetNumProperty("FloodPercent", m_model.Share());
}

// A text still being typed reaches the model through valueTyped during TakeTypedTexts; calling Ok
// first would leave that value out. A refused text keeps the dialog open.
void CTargetHeartRateDlg::accept()
{
    if (!TakeTypedTexts({m_age, m_pulse}))
        return;
    m_model.Ok();
    QDialog::accept();
}

}  // namespace corvane
