#pragma once

#include "core/io/Translatable.h"
#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// What an edit of the preference dialog holds as an integer: the value, or why it is refused.
enum class IntegerCheck { Valid, NotAnInteger, OutOfRange };
IntegerCheck CheckIntegerText(std::string_view text, int32_t low, int32_t high, int32_t& value);

// The rules of the nutrient intake preference dialog: a preferred "from" and "to" for nutrients 1
// (energy) to 6 (cholesterol), proposed from the recommended intake until the user stores their own.
class CIntakePreferenceModel {
public:
    static constexpr int kFirstNutrient = kEnergy;
    static constexpr int kLastNutrient = kCholesterol;
    static constexpr int32_t kMinBound = 0, kMaxBound = 9999;

    // The texts of the twelve edits, indexed by nutrient (element 0 unused).
    struct EditTexts {
        std::array<std::string, 7> from;
        std::array<std::string, 7> to;
    };

    // An edit that OK refused: which one, and the message to show before giving it the focus.
    struct InvalidEdit {
        int nutrient;
        bool isTo;
        std::string message;
        TextTemplate shown = {};  // the message as a template, when it has numbers
    };

    // Computes the recommended ranges and reads "NIP" from the profile. While the caloric need
    // data is not stored, `askCaloricNeed` asks for it first (here and at "Use RDA").
    explicit CIntakePreferenceModel(Profile& profile, CaloricNeedDialogRunner askCaloricNeed = {});

    int32_t from(int nutrient) const { return m_from[static_cast<size_t>(nutrient)]; }
    int32_t to(int nutrient) const { return m_to[static_cast<size_t>(nutrient)]; }
    std::string FromText(int nutrient) const { return std::to_string(from(nutrient)); }
    std::string ToText(int nutrient) const { return std::to_string(to(nutrient)); }
    // The working values as the edits show them after opening or "Use RDA".
    EditTexts Texts() const;

    // Recomputes the recommended ranges and puts them into the row; the dialog then shows all
    // twelve working values again, which drops whatever was typed in the other rows.
    void UseRda(int nutrient);

    // Validates the edits in their keyboard order; on success orders each row, caps saturated fat
    // by total fat and stores "NIP".
    std::optional<InvalidEdit> Ok(const EditTexts& texts);

private:
    RecommendedRanges ComputeRanges() const;

    Profile& m_profile;
    CaloricNeedDialogRunner m_askCaloricNeed;
    std::array<int32_t, 7> m_from{};
    std::array<int32_t, 7> m_to{};
};

}  // namespace corvane
