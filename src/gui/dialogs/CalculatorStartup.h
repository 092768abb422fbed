#pragma once

// What a diary view asks on a first run, before it can judge a day: the caloric need data and
// the preferred intake, then the current weight for the caloric equivalence.

class QWidget;

namespace corvane {

class Profile;

// Loads the preferred intake vectors; while none are stored, shows the caloric need dialog until
// an age is stored, then the intake preference dialog until a preference is stored.
void LoadIntakePreferences(Profile& profile, QWidget* parent);

// Shows the caloric expenditure dialog while no current weight is stored.
void EnsureCurrentWeight(Profile& profile, QWidget* parent);

// Whose turn it is to ask: while one diary view asks the first-run questions, the others wait for
// its answers instead of asking the same questions in a nested loop. The application keeps one
// for all its windows.
class FirstRunQuestions {
public:
    bool asking() const { return m_asking; }
    void SetAsking(bool asking) { m_asking = asking; }

private:
    bool m_asking = false;
};

}  // namespace corvane
