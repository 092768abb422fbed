/*
 * Checks foods as typed, and edits the personal food file in memory as raw bytes together with the
 * offsets where its records begin and end. An edit builds a changed copy of the bytes, cuts it
 * into records again and takes it over only when the record count comes out as expected, so the
 * other foods keep their numbers. Nothing reaches the disk until the bytes are saved, and the
 * catalog and name index are renewed after that. The editing functions return an empty string for
 * success and otherwise the text to show.
 */
#include "core/food/PersonalFoodFile.h"
#include "core/io/Translatable.h"

#include "core/food/PersonalFoodIndex.h"

#include <algorithm>
#include <cstdint>

namespace corvane {

namespace {

// A record holds 118 characters with its line end: 117 for the food itself.
constexpr size_t kMaxRecordText = kPersonalRecordLength - 1;

// Strips only spaces and tabs. Line breaks stay, so the check for a one-line name still sees them.
// The result points into the caller's text.
std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string FieldName(int field)
{
    return field == kWeight ? QT_TRANSLATE_NOOP("corvane::core", "Serving weight") : GetNutrientName(field);
}

// A whole number 0..32767 as typed; an empty field is 0, as a missing value reads.
std::optional<int32_t> ParseValue(std::string_view typed)
{
    typed = Trimmed(typed);
    if (typed.empty())
        return 0;
    // At most five digits keeps the sum below at 99999 or less, well inside 32 bits. Signs and
    // decimal points are refused, and so is "000012", for its length.
    if (typed.size() > 5 || !std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int32_t value = 0;
    for (const char c : typed)
        value = value * 10 + (c - '0');
    // Five digits can still be too many: 32767 passes, 32768 does not.
    if (value > kMaxPersonalValue)
        return std::nullopt;
    return value;
}

}  // namespace

// Stops at the first problem, so check.record is filled only when everything passed.
// check.errorField is set only when a value, not the name, is at fault.
PersonalFoodCheck CheckPersonalFood(const PersonalFoodInput& input)
{
    PersonalFoodCheck check;
    const std::string_view name = Trimmed(input.name);
    if (name.empty()) {
        check.error = QT_TRANSLATE_NOOP("corvane::core", "Please type a name for the food.");
        return check;
    }
    if (name.find('"') != std::string_view::npos) {
        check.error =
            QT_TRANSLATE_NOOP("corvane::core", "A name cannot hold a double quote (\"): the file ends the name there.");
        return check;
    }
    // The explicit length 3 is needed because the literal would otherwise end at its NUL. A line
    // break would cut the record in two, and a NUL would end it for the parser.
    if (name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        check.error = QT_TRANSLATE_NOOP("corvane::core", "A name must be one line of text.");
        return check;
    }
    PersonalFoodRecord record;
    record.name = std::string(name);
    for (int i = 0; i < kNutrientCount; ++i) {
        const auto value = ParseValue(input.values[static_cast<size_t>(i)]);
        if (!value) {
            check.errorShown = MakeTextTemplate(
                QT_TRANSLATE_NOOP("corvane::core", "%1 must be a whole number from 0 to 32767."), {FieldName(i)});
            check.errorShown.markedArgs = 1u;  // the field's name
            check.error = Compose(check.errorShown);
            check.errorField = i;
            return check;
        }
        record.values[i] = *value;
    }
    // Comes before the length check because "100" is two characters longer than "0".
    if (record.values[kWeight] == 0) {
        record.values[kWeight] = 100;
        check.note = QT_TRANSLATE_NOOP(
            "corvane::core", "A serving weight of 0 is read as 100 g, so the food is saved with a serving of 100 g.");
    }
    // The length is in bytes, as the record reader counts. With a weight of 100 and six zeros, the
    // quotes, commas and digits take 18, leaving 99 bytes for the name.
    const size_t length = FormatPersonalFoodRecord(record).size();
    if (length > kMaxRecordText) {
        check.errorShown = MakeTextTemplate(
            QT_TRANSLATE_NOOP(
                "corvane::core",
                "The name is %1 characters too long: a food's line holds 117 characters with its values."),
            {std::to_string(length - kMaxRecordText)});
        check.error = Compose(check.errorShown);
        return check;
    }
    check.record = std::move(record);
    return check;
}

// Goes through text so that numbers meet the same rules as typing: -5 is refused for its minus
// sign, not turned into 0.
PersonalFoodCheck CheckPersonalFood(std::string_view name, const CNutrients& values)
{
    PersonalFoodInput input;
    input.name = std::string(name);
    for (int i = 0; i < kNutrientCount; ++i)
        input.values[static_cast<size_t>(i)] = std::to_string(values[i]);
    return CheckPersonalFood(input);
}

// Gives, for example, "Soup",100,0,0,0,0,0,0 without a line end. Nothing is escaped, so the name
// must already be free of quotes and line breaks.
std::string FormatPersonalFoodRecord(const PersonalFoodRecord& record)
{
    std::string text = "\"" + record.name + "\"";
    for (int i = 0; i < kNutrientCount; ++i)
        text += "," + std::to_string(record.values[i]);
    return text;
}

// Divides to the nearest whole number, halves upward: 250 over 4 portions is (250 + 2) / 4 = 63.
// The 64-bit sums leave room for adding half the divisor to a total near the 32-bit limit.
RecipeValues MakeRecipeValues(const CNutrients& mealTotals, int portions)
{
    RecipeValues recipe;
    const int64_t divisor = std::max(portions, 1);
    for (int i = 0; i < kNutrientCount; ++i) {
        const int64_t total = std::max<int64_t>(mealTotals[i], 0);
        const int64_t share = (total + divisor / 2) / divisor;
        // Once one nutrient has been cut to 32767 the flag stays set for the whole recipe.
        recipe.saturated = recipe.saturated || share > kMaxPersonalValue;
        recipe.values[i] = static_cast<int32_t>(std::min<int64_t>(share, kMaxPersonalValue));
    }
    // More portions than grams still leaves a gram a portion: a weight of 0 would read as 100 g.
    recipe.values[kWeight] = std::max(recipe.values[kWeight], 1);
    return recipe;
}

// A missing file is no failure, only noted in m_existed. After a real failure the bytes and bounds
// held before are kept.
bool PersonalFoodFile::Load(const std::filesystem::path& path)
{
    m_path = path;
    m_error.clear();
    m_errorShown = {};
    std::string bytes;
    const FileResult read = ReadWholeFile(path, bytes, kMaxPersonalFoodFileBytes);
    if (!read && read.kind != FileErrorKind::NotFound) {
        m_errorShown = MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 cannot be read: %2."),
                                        {path.filename().string(), DescribeFileError(read)});
        m_errorShown.markedArgs = 1u << 1;
        m_error = Compose(m_errorShown);
        return false;
    }
    m_existed = static_cast<bool>(read);
    m_bytes = std::move(bytes);
    // Edits change m_bytes only; this copy stays as the state ChangedOnDisk compares against.
    m_onDisk = m_bytes;
    m_bounds = PersonalFoodRecordBounds(m_bytes);
    return true;
}

// There is one more bound than there are records. Records past the limit have no number but stay
// in the bytes and are saved with them.
int PersonalFoodFile::Count() const { return std::min(static_cast<int>(m_bounds.size()) - 1, kMaxPersonalFoods); }

PersonalFoodRecord PersonalFoodFile::Record(int index) const
{
    if (index < 0 || index >= Count())
        return EmptyPersonalFoodRecord();
    const size_t start = m_bounds[static_cast<size_t>(index)];
    const size_t end = m_bounds[static_cast<size_t>(index) + 1];
    return ParseStoredPersonalFoodRecord(std::string_view(m_bytes).substr(start, end - start));
}

// Position i belongs to food number kFirstPersonalFood + i, so deleted foods keep their place in
// the list.
std::vector<std::string> PersonalFoodFile::Names() const
{
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        names.push_back(Record(i).name);
    return names;
}

std::string_view PersonalFoodFile::LineEnd() const
{
    // New records end their lines as the file's first line does.
    const size_t newline = m_bytes.find('\n');
    // The test for newline > 0 keeps the look back inside the text when the file starts with a
    // line end.
    if (newline != std::string::npos && newline > 0 && m_bytes[newline - 1] == '\r')
        return "\r\n";
    return "\n";
}

// Empty means the food does not fit; a real record has at least its quotes.
std::string PersonalFoodFile::RecordText(const PersonalFoodRecord& record, std::string_view lineEnd) const
{
    std::string text = FormatPersonalFoodRecord(record);
    if (text.size() > kMaxRecordText)
        return {};
    text += lineEnd;
    return text;
}

std::string PersonalFoodFile::Append(const PersonalFoodRecord& record)
{
    m_editProblemShown = {};
    const size_t records = m_bounds.size() - 1;
    if (records >= static_cast<size_t>(kMaxPersonalFoods)) {
        return QT_TRANSLATE_NOOP("corvane::core",
                                 "The personal food file is full: 31807 foods are the most that can have numbers.");
    }
    std::string text = RecordText(record, LineEnd());
    if (text.empty())
        return QT_TRANSLATE_NOOP("corvane::core", "The food does not fit one line of the personal food file.");
    std::string bytes = m_bytes;
    // A last line without its line end gets one, or the new food would run on from it; a last
    // record cut at 118 characters already ends there.
    const size_t lastStart = m_bounds[records > 0 ? records - 1 : 0];
    // Having a record also guarantees that back() has a byte to read. After a full 118-character
    // record, an added line end would count as a record of its own.
    if (records > 0 && bytes.back() != '\n' && bytes.size() - lastStart < kPersonalRecordLength) {
        bytes += LineEnd();
    }
    bytes += text;
    std::vector<size_t> bounds = PersonalFoodRecordBounds(bytes);
    // Exactly one more record must appear. A name with a line break in it, for instance, would add
    // two and is refused here, with m_bytes untouched.
    if (bounds.size() != m_bounds.size() + 1)
        return QT_TRANSLATE_NOOP("corvane::core", "The food could not be added without moving other foods.");
    m_bytes = std::move(bytes);
    m_bounds = std::move(bounds);
    return {};
}

std::string PersonalFoodFile::Replace(int index, const PersonalFoodRecord& record)
{
    m_editProblemShown = {};
    if (FormatPersonalFoodRecord(record).size() > kMaxRecordText) {
        return QT_TRANSLATE_NOOP("corvane::core", "The food does not fit one line of the personal food file.");
    }
    return ReplaceText(index, FormatPersonalFoodRecord(record));
}

// Splices the text between the untouched bytes before and after the record. It does not measure
// the text, so Replace does that first.
std::string PersonalFoodFile::ReplaceText(int index, std::string text)
{
    m_editProblemShown = {};
    if (index < 0 || index >= Count()) {
        m_editProblemShown =
            MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "There is no personal food number %1."),
                             {std::to_string(kFirstPersonalFood + index)});
        return Compose(m_editProblemShown);
    }
    const size_t start = m_bounds[static_cast<size_t>(index)];
    const size_t end = m_bounds[static_cast<size_t>(index) + 1];
    const std::string_view old = std::string_view(m_bytes).substr(start, end - start);
    // The record keeps its own line end; a piece of a longer line gets one, so the rest of that
    // line still reads as the next record.
    std::string_view lineEnd = old.ends_with("\r\n") ? "\r\n" : old.ends_with("\n") ? "\n" : "";
    // A 150-character line reads as records of 118 and 32. Putting 40 characters in place of the
    // first without a line end would join them into one record of 72, and later foods would move
    // down a number.
    if (lineEnd.empty() && end < m_bytes.size())
        lineEnd = LineEnd();
    text += lineEnd;
    std::string bytes = m_bytes.substr(0, start) + text + m_bytes.substr(end);
    std::vector<size_t> bounds = PersonalFoodRecordBounds(bytes);
    if (bounds.size() != m_bounds.size())
        return QT_TRANSLATE_NOOP("corvane::core", "The food could not be changed without moving other foods.");
    m_bytes = std::move(bytes);
    m_bounds = std::move(bounds);
    return {};
}

// The record is overwritten, not removed, since removal would renumber the foods after it. The six
// values left out read as 0.
std::string PersonalFoodFile::Delete(int index)
{
    // A serving of 100 g and no values: it reads as a food of nothing.
    return ReplaceText(index, "\"" + std::string(kDeletedPersonalFoodName) + "\",100");
}

// Compares contents, not times, so a file rewritten with the same bytes is unchanged. A file that
// appeared, vanished or can no longer be read counts as changed.
bool PersonalFoodFile::ChangedOnDisk() const
{
    std::string bytes;
    const FileResult read = ReadWholeFile(m_path, bytes, kMaxPersonalFoodFileBytes);
    if (!read)
        return read.kind != FileErrorKind::NotFound || m_existed;
    return !m_existed || bytes != m_onDisk;
}

// After a failure m_onDisk and the edited bytes stay as they were, so saving can be tried again.
bool PersonalFoodFile::Save()
{
    m_error.clear();
    m_errorShown = {};
    const FileResult written = WriteFileAtomically(m_path, m_bytes);
    if (!written) {
        m_errorShown = MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 could not be saved: %2."),
                                        {m_path.filename().string(), DescribeFileError(written)});
        m_errorShown.markedArgs = 1u << 1;
        m_error = Compose(m_errorShown);
        return false;
    }
    m_onDisk = m_bytes;
    m_existed = true;
    return true;
}

// PersonalFoodDatabase counts its records only when opened, so an appended food stays out of range
// until the file is opened again.
void PublishPersonalFoodFile(FoodCatalog& foods, const PersonalFoodFile& file)
{
    foods.OpenPersonalFoods(file.Path());
    StorePersonalFoodIndex(file.Path(), file.Names());
}

// A non-empty answer from change ends the work before Save, leaving the file on disk as it was.
// Publishing comes last because it opens the saved file by its path.
std::string ChangePersonalFoodFile(FoodCatalog& foods, const std::filesystem::path& path,
                                   const std::function<std::string(PersonalFoodFile& file)>& change)
{
    PersonalFoodFile file;
    if (!file.Load(path))
        return file.Error();
    if (std::string problem = change(file); !problem.empty())
        return problem;
    if (!file.Save())
        return file.Error();
    PublishPersonalFoodFile(foods, file);
    return {};
}

}  // namespace corvane
