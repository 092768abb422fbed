#pragma once

#include "core/io/Translatable.h"
#include "core/food/FoodTable.h"
#include "core/food/Nutrients.h"
#include "core/food/FoodCatalog.h"
#include "core/food/PersonalFoodDatabase.h"
#include "core/io/AtomicFile.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The name a deleted food's record keeps, so the foods after it keep their numbers.
inline constexpr const char* kDeletedPersonalFoodName = "(deleted)";

// The largest personal food file the program changes; a hand-written file may be longer than the
// 31,807 records that get numbers, but not without end.
inline constexpr size_t kMaxPersonalFoodFileBytes = 64u << 20;

// A food as the user typed it: the name and the seven values per serving (weight, energy,
// protein, carbohydrate, total fat, saturated fat, cholesterol).
struct PersonalFoodInput {
    std::string name;
    std::array<std::string, kNutrientCount> values;
};

// What the checks of a typed food found.
struct PersonalFoodCheck {
    std::optional<PersonalFoodRecord> record;  // set when the food can be written
    std::string error;                         // why it cannot, in the user's words
    TextTemplate errorShown;                   // the same as a template, when it has numbers or names
    int errorField = -1;                       // -1 the name, 0..6 the value at fault
    std::string note;                          // something to tell the user even so
};

// Names hold no double quote and no line break, values are whole numbers 0..32767 (0 is a real
// value; a serving weight of 0 is stored as the 100 g it reads as, and the note says so), and
// the record must fit one 118-character record with its line end.
PersonalFoodCheck CheckPersonalFood(const PersonalFoodInput& input);
PersonalFoodCheck CheckPersonalFood(std::string_view name, const CNutrients& values);

// "\"Rice cake\",9,35,1,7,0,0,0", without a line end.
std::string FormatPersonalFoodRecord(const PersonalFoodRecord& record);

// A meal turned into one personal food: the totals divided into `portions` servings, each value
// rounded and kept within what a record holds.
struct RecipeValues {
    CNutrients values;
    bool saturated = false;  // a value was larger than 32767 and was cut to it
};
RecipeValues MakeRecipeValues(const CNutrients& mealTotals, int portions);

// The personal food file as the program changes it: every change keeps the number of every
// other food. New foods go at the end, an edited food's record is rewritten where it stands, a
// deleted food's record becomes "(deleted)". The file is written atomically, its line ends kept.
class PersonalFoodFile {
public:
    // Reads the file; a file that is not there is an empty list (it is made by the first save).
    // False, with the reason in Error(), when it cannot be read.
    bool Load(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return m_path; }
    const std::string& Error() const { return m_error; }
    const TextTemplate& ErrorShown() const { return m_errorShown; }  // the same, to be translated
    // The problem the last Add, Replace or Delete returned, when it is composed, to be translated.
    const TextTemplate& EditProblemShown() const { return m_editProblemShown; }
    const std::string& Bytes() const { return m_bytes; }

    int Count() const;  // the foods that have a number
    PersonalFoodRecord Record(int index) const;
    std::vector<std::string> Names() const;

    // Each returns an empty text on success, else why not; the file on disk is not touched.
    std::string Append(const PersonalFoodRecord& record);
    std::string Replace(int index, const PersonalFoodRecord& record);
    std::string Delete(int index);

    // Whether the file on disk differs from what was read or last saved.
    bool ChangedOnDisk() const;

    // Writes the list (see WriteFileAtomically). The reason of a failure is in Error().
    bool Save();

private:
    std::string ReplaceText(int index, std::string text);
    std::string RecordText(const PersonalFoodRecord& record, std::string_view lineEnd) const;
    std::string_view LineEnd() const;

    std::filesystem::path m_path;
    std::string m_bytes;
    std::string m_onDisk;  // what the file held when read or saved
    bool m_existed = false;
    std::vector<size_t> m_bounds{0};
    std::string m_error;
    TextTemplate m_errorShown;
    TextTemplate m_editProblemShown;
};

// After the program saved the file: the catalog's personal foods are opened again, so the count
// follows the file at once, and the index remembers the names at their numbers.
void PublishPersonalFoodFile(FoodCatalog& foods, const PersonalFoodFile& file);

// One change in one go: reads the file at `path`, applies `change` (which returns an empty text
// or why it cannot be made), saves and publishes it to `foods`. Empty on success, else why not;
// the file on disk is then as it was.
std::string ChangePersonalFoodFile(FoodCatalog& foods, const std::filesystem::path& path,
                                   const std::function<std::string(PersonalFoodFile& file)>& change);

}  // namespace corvane
