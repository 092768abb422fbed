/*
 * An edit field for one quantity that shows a stored whole number as text in the user's units and
 * turns typed text back into such a number. ShowValue records the number on display, and
 * TakeTypedText either replaces it and emits valueTyped, or restores it and explains the refusal.
 * Losing the focus, Enter and the arrow keys all lead to TakeTypedText, which does nothing unless
 * the user has modified the text. A dialog calls TakeTypedTexts before it accepts.
 */
#include "gui/dialogs/CQuantityEdit.h"

#include "gui/dialogs/MessageBox.h"

#include <QKeyEvent>
#include <QLocale>

namespace corvane {

DisplayUnits SystemDisplayUnits()
{
    const QLocale system = QLocale::system();
    return DefaultDisplayUnits(system.name().toStdString(), system.measurementSystem() == QLocale::MetricSystem);
}

// The system's units are the fallback handed to the reading of the profile.
DisplayUnits StoredDisplayUnits(const Profile& profile) { return ReadDisplayUnits(profile, SystemDisplayUnits()); }

CQuantityEdit::CQuantityEdit(const QuantityField& field, const QString& widest, const QString& objectName,
                             int controlId, QWidget* parent)
    : QLineEdit(parent), m_field(field)
{
    setObjectName(objectName);
    setProperty("controlId", controlId);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The widest expected text plus four digits gives the width, and the equal maximum keeps it
    // fixed.
    setMinimumWidth(fontMetrics().horizontalAdvance(widest + QStringLiteral("0000")));
    setMaximumWidth(minimumWidth());
    connect(this, &QLineEdit::editingFinished, this, &CQuantityEdit::TakeTypedText);
}

void CQuantityEdit::ShowValue(int stored)
{
    m_shown = stored;
    std::optional<int> tenths;
    // The stored number alone may not tell which tenth of a kilogram was typed. The first
    // candidate that still gives the stored number wins: the latest typed one, then the remembered
    // ones in their order.
    auto consider = [&](int candidate) {
        if (!tenths && KilogramTenthsGive(candidate, stored, m_field.range))
            tenths = candidate;
    };
    if (m_typedTenths)
        consider(*m_typedTenths);
    for (const int kept : m_keptTenths)
        consider(kept);
    setText(m_shownText ? m_shownText(stored) : QString::fromStdString(m_field.Text(stored, tenths)));
    setModified(false);
}

void CQuantityEdit::KeepTypedKilogramsFor(Profile& profile, PersonalDetail detail)
{
    // The profile is kept by pointer for StoreTypedKilograms, so it must outlive that call.
    m_profile = &profile;
    m_detail = detail;
    m_keptTenths.clear();
    // The field's own weight comes before the other one, so ShowValue prefers it when both fit.
    for (const PersonalDetail from : {detail, OtherWeight(detail)}) {
        if (const std::optional<int> kept = TypedKilograms(profile, from))
            m_keptTenths.push_back(*kept);
    }
}

void CQuantityEdit::StoreTypedKilograms() const
{
    // Typed kilograms are remembered only while they still match the number shown; after stepping
    // to a number they do not give, nothing is written.
    if (m_profile && m_detail && m_typedTenths && KilogramTenthsGive(*m_typedTenths, m_shown, m_field.range))
        RememberTypedKilograms(*m_profile, *m_detail, *m_typedTenths);
}

QString CQuantityEdit::RangeMessage() const
{
    const QString unit = QString::fromStdString(m_field.UnitText());
    return tr("Please enter a value from %1 to %2%3.")
        .arg(QString::fromStdString(m_field.Text(m_field.range.low)),
             QString::fromStdString(m_field.Text(m_field.range.high)),
             unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
}

bool CQuantityEdit::TakeTypedText()
{
    if (!isModified())
        return true;
    const QString typed = text();
    // Before the box takes the focus, which ends the editing once more.
    setModified(false);
    const QuantityField::Typed value = m_field.Parse(typed.toStdString());
    if (value.refusal == QuantityField::Refusal::None) {
        // Set before ShowValue, which looks at it to show the weight as it was typed.
        m_typedTenths = value.kilogramTenths;
        ShowValue(value.value);
        emit valueTyped(value.value);
        return true;
    }
    // The last good value returns before the message opens; the message quotes the refused text
    // from its own copy.
    ShowValue(m_shown);
    const QString why = value.refusal == QuantityField::Refusal::NotANumber
                            ? tr("\"%1\" is not a number.").arg(typed.trimmed())
                            : tr("%1 is out of range.").arg(typed.trimmed());
    MessageBox(this, why + QLatin1Char(' ') + RangeMessage(), QMessageBox::Ok, QMessageBox::Warning);
    setFocus();
    selectAll();
    return false;
}

bool CQuantityEdit::Step(int value, SpinStep step, const std::function<bool(SpinStep)>& ownStep,
                         const std::function<void(int)>& set) const
{
    // Weights shown in a unit other than pounds step by the field's rule; everything else uses the
    // caller's step.
    if (m_field.quantity != Quantity::Weight || m_field.units.weight == WeightUnit::Pound)
        return ownStep(step);
    if (!m_field.Step(value, step))
        return false;
    set(value);
    return true;
}

bool TakeTypedTexts(std::initializer_list<CQuantityEdit*> edits)
{
    for (CQuantityEdit* edit : edits) {
        // Stops at the first refusal, so the user gets one message and the focus stays in that
        // field. Fields before it have already been taken.
        if (!edit->TakeTypedText())
            return false;
    }
    return true;
}

void CQuantityEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // The typed text is taken first so the step starts from it: 70 typed and then Up steps
        // from 70, not from the older value. A refused text cancels the step.
        if (!TakeTypedText())
            return;
        emit stepRequested(event->key() == Qt::Key_Up ? SpinStep::Up : SpinStep::Down);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !TakeTypedText()) {
        // A refused value must not close the dialog through its default button.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CQuantityEdit::TakeTypingFrom(QWidget* spin)
{
    if (spin)
        spin->installEventFilter(this);
}

bool CQuantityEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typing = !text.isEmpty() &&
                            (text.at(0).isDigit() || text.at(0) == QLatin1Char('.') || text.at(0) == QLatin1Char(','));
        // Ctrl and Alt combinations are left alone so that shortcuts keep working.
        if (typing && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            setFocus(Qt::OtherFocusReason);
            // With the old text selected the key replaces it: typing 8 over 70 gives 8, not 708.
            selectAll();
            QLineEdit::keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

}  // namespace corvane
