#pragma once

// What a diary view asks on a first run, before it can judge a day: the caloric need data and
// the preferred intake, then the current weight for the caloric equivalence.

class QWidget;

namespace corvane {

// Loads the preferred intake vectors; while none are stored, shows the caloric need dialog until
// an age is stored, then the intake preference dialog until a preference is stored.
void LoadIntakePreferences(QWidget* parent);

// Shows the caloric expenditure dialog while no current weight is stored.
void EnsureCurrentWeight(QWidget* parent);

}  // namespace corvane
