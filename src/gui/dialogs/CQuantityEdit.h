#pragma once

// A tool's value field that takes typed input besides its spin button: it shows the stored value
// in the user's units, and a typed text becomes the stored value (converted, on the tool's grid)
// when the user presses Return or leaves the field. A text that is no value or lies outside the
// tool's range is refused with a message that gives the range in the user's units. Up and Down
// step the value as the spin button does.

#include "core/settings/PersonalDetails.h"
#include "core/units/Units.h"

#include <QLineEdit>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace corvane {

// The units of a user who has chosen none, from the system's locale.
DisplayUnits SystemDisplayUnits();
// The units chosen in Options > Units, as the profile keeps them; the tools read them when they
// open, as they read their other settings.
DisplayUnits StoredDisplayUnits(const Profile& profile);

class CQuantityEdit : public QLineEdit {
    Q_OBJECT
public:
    // `widest` sizes the field, as for the static value fields.
    CQuantityEdit(const QuantityField& field, const QString& widest, const QString& objectName, int controlId,
                  QWidget* parent);

    const QuantityField& field() const { return m_field; }
    // Shows `stored` (and keeps it as the value a refused text gives way to).
    void ShowValue(int stored);
    // A tool that shows its value in a text of its own ("5'8\"   or   173 cm.") gives it here;
    // typing still takes the value in the field's unit.
    void SetShownText(std::function<QString(int)> shown) { m_shownText = std::move(shown); }

    // Takes what was typed since the value was last shown: true when there is nothing new or the
    // text is a value in range (then valueTyped has been emitted); false after the refusal has
    // been shown and the last value put back. Dialogs call it before they accept.
    bool TakeTypedText();

    // One spin step from the stored `value`: in the tool's own units its own rule `ownStep` (which
    // keeps the tool's grid and bounds as they always were), in kilograms the field's metric
    // step, whose result goes to `set`. True when the value changed.
    bool Step(int value, SpinStep step, const std::function<bool(SpinStep)>& ownStep,
              const std::function<void(int)>& set) const;

    // A weight field shows kilograms the user typed as typed (70.0, not the 69.9 of the whole
    // pounds stored) while they give the stored value: those typed here, else those kept for
    // `detail` or for the other weight (as the tools' start values fall back). A stored value
    // changed in pounds, by another tool or by hand, shows its own conversion.
    void KeepTypedKilogramsFor(Profile& profile, PersonalDetail detail);
    // After the dialog's OK has stored the value: keeps the kilograms typed here for the detail.
    void StoreTypedKilograms() const;

    // "Please enter a value from 45.4 to 136.1 kg."
    QString RangeMessage() const;

    // A digit typed while `spin` (the field's spin button) has the focus starts typing here, so
    // the keyboard reaches the field although the tab order keeps the spin buttons.
    void TakeTypingFrom(QWidget* spin);

signals:
    void valueTyped(int stored);
    void stepRequested(SpinStep step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QuantityField m_field;
    int m_shown = 0;
    std::function<QString(int)> m_shownText;
    Profile* m_profile = nullptr;  // where the kilograms are kept, with m_detail
    std::optional<PersonalDetail> m_detail;
    std::optional<int> m_typedTenths;
    std::vector<int> m_keptTenths;
};

// Before a dialog accepts: takes what was typed in each field; false (the refusal shown) when a
// field refused its text, so the dialog stays open.
bool TakeTypedTexts(std::initializer_list<CQuantityEdit*> edits);

}  // namespace corvane
