// Build-time generator of the built-in food table.
//
//   GenerateFoodTable SOURCE.csv CURATED.csv OUTPUT.cpp
//
// SOURCE is the published nutrient table (one row per food and measure); CURATED gives, for every
// source row, its food group, display name and serving text. The output defines the constant
// arrays declared in core/food/FoodTableData.h, foods ordered by group and, within a group, in
// the curated file's order, so that the program indexes them directly and parses nothing at start.
// Any inconsistency (a row missing or curated twice, a text too long, a value out of range) stops
// the build with a message instead of shipping a damaged table.

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kFoodCount = 961;
constexpr int kGroupCount = 30;
constexpr int kValueCount = 7;
constexpr std::size_t kMaxName = 60;
constexpr std::size_t kMaxServing = 12;
constexpr std::size_t kMaxFoodString = 72;

struct SourceRow {
    std::string description;
    std::array<unsigned, kValueCount> values{};
};

struct CuratedRow {
    int sourceRow = 0;
    int group = 0;
    std::string name;
    std::string serving;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw std::runtime_error(where + ": " + what);
}

// One CSV record per line; fields may be quoted, with "" standing for a quote inside.
std::vector<std::string> SplitCsvLine(const std::string& line, const std::string& where)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    bool fieldWasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"') {
            if (!field.empty() || fieldWasQuoted)
                Fail(where, "stray quote");
            quoted = true;
            fieldWasQuoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
            fieldWasQuoted = false;
        } else if (c == '\r' && i + 1 == line.size()) {
            break;
        } else {
            if (fieldWasQuoted)
                Fail(where, "text after closing quote");
            field += c;
        }
    }
    if (quoted)
        Fail(where, "unterminated quote");
    fields.push_back(field);
    return fields;
}

std::vector<std::vector<std::string>> ReadCsv(const std::string& path, std::size_t columns)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(path, "cannot open");
    std::vector<std::vector<std::string>> records;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line == "\r")
            continue;
        const std::string where = path + ":" + std::to_string(lineNumber);
        auto fields = SplitCsvLine(line, where);
        if (fields.size() != columns) {
            Fail(where, "expected " + std::to_string(columns) + " fields, found " + std::to_string(fields.size()));
        }
        if (lineNumber > 1)
            records.push_back(std::move(fields));  // first line is the header
    }
    return records;
}

int ParseInt(const std::string& text, const std::string& where)
{
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Fail(where, "not a whole number: '" + text + "'");
    }
    return std::stoi(text);
}

// The published figure truncated toward zero; read from the text so that no binary rounding
// can turn 119.9 into 120 or 4.0 into 3.
unsigned TruncatedValue(const std::string& text, const std::string& where)
{
    const auto dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (dot != std::string::npos && fraction.empty())
        Fail(where, "bad number '" + text + "'");
    if (!std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Fail(where, "bad number '" + text + "'");
    }
    const int value = ParseInt(whole, where);
    if (value > 65535)
        Fail(where, "value does not fit 16 bits: " + text);
    return static_cast<unsigned>(value);
}

std::map<int, SourceRow> ReadSource(const std::string& path)
{
    std::map<int, SourceRow> rows;
    for (const auto& f : ReadCsv(path, 3 + kValueCount)) {
        const std::string where = path + " row " + f[0];
        SourceRow row;
        row.description = f[1];
        for (int i = 0; i < kValueCount; ++i)
            row.values[i] = TruncatedValue(f[3 + i], where);
        if (!rows.emplace(ParseInt(f[0], where), row).second)
            Fail(where, "duplicate source row");
    }
    return rows;
}

void CheckText(const std::string& text, std::size_t maxLength, const std::string& what, const std::string& where)
{
    if (text.empty())
        Fail(where, what + " is empty");
    if (text.size() > maxLength)
        Fail(where, what + " longer than " + std::to_string(maxLength));
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e || c == '[' || c == ';' || c == '\\' || c == '"') {
            Fail(where, what + " holds a character not allowed in a food string: '" + text + "'");
        }
    }
}

std::vector<CuratedRow> ReadCurated(const std::string& path)
{
    std::vector<CuratedRow> rows;
    for (const auto& f : ReadCsv(path, 4)) {
        const std::string where = path + " row " + f[0];
        CuratedRow row;
        row.sourceRow = ParseInt(f[0], where);
        row.group = ParseInt(f[1], where);
        row.name = f[2];
        row.serving = f[3];
        if (row.group >= kGroupCount)
            Fail(where, "group out of range");
        CheckText(row.name, kMaxName, "name", where);
        CheckText(row.serving, kMaxServing, "serving text", where);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CString(const std::string& text)
{
    // CheckText has already excluded quotes, backslashes and control characters.
    return "\"" + text + "\"";
}

std::string Generate(const std::map<int, SourceRow>& source, std::vector<CuratedRow> curated)
{
    if (source.size() != kFoodCount) {
        Fail("source", "expected " + std::to_string(kFoodCount) + " rows, found " + std::to_string(source.size()));
    }
    std::map<int, int> seen;
    for (const auto& row : curated) {
        if (!source.count(row.sourceRow)) {
            Fail("curated row " + std::to_string(row.sourceRow), "no such source row");
        }
        if (seen[row.sourceRow]++) {
            Fail("curated row " + std::to_string(row.sourceRow), "curated more than once");
        }
    }
    if (curated.size() != source.size())
        Fail("curated", "does not cover every source row");

    // Within a group the curated file's order is the list order.
    std::stable_sort(curated.begin(), curated.end(),
                     [](const CuratedRow& a, const CuratedRow& b) { return a.group < b.group; });

    std::array<int, kGroupCount> counts{};
    std::ostringstream out;
    out << "// Generated by GenerateFoodTable from data/foods; do not edit.\n"
           "#include \"core/food/FoodTableData.h\"\n\n"
           "namespace corvane::food_data {\n\n"
           "const FoodText kFoodTexts[kBuiltInFoodCount] = {\n";
    for (std::size_t n = 0; n < curated.size(); ++n) {
        const auto& row = curated[n];
        const std::string number = std::to_string(n);
        const std::string text = number + ";" + row.name + "[" + row.serving;
        if (text.size() > kMaxFoodString) {
            Fail("curated row " + std::to_string(row.sourceRow), "food string longer than 72");
        }
        out << "    {" << CString(text) << ", " << number.size() + 1 << ", " << number.size() + 1 + row.name.size()
            << "},  // source row " << row.sourceRow << "\n";
        ++counts[row.group];
    }
    out << "};\n\nconst NutrientRow kNutrientRows[kBuiltInFoodCount] = {\n";
    for (const auto& row : curated) {
        const auto& values = source.at(row.sourceRow).values;
        out << "    {";
        for (int i = 0; i < kValueCount; ++i)
            out << (i ? ", " : "") << values[i];
        out << "},\n";
    }
    out << "};\n\nconst std::array<FoodGroup, kFoodGroupCount> kFoodGroups = {{\n";
    int first = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        if (counts[g] == 0)
            Fail("curated", "group " + std::to_string(g) + " is empty");
        out << "    {" << first << ", " << counts[g] << "},\n";
        first += counts[g];
    }
    out << "}};\n\n}  // namespace corvane::food_data\n";
    return out.str();
}

// Through a temporary file, so that a failed run never leaves half a table for the compiler.
void WriteOutput(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out)
            Fail(temporary, "cannot write");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        Fail(path, "cannot replace");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: GenerateFoodTable SOURCE.csv CURATED.csv OUTPUT.cpp\n";
        return 2;
    }
    try {
        WriteOutput(argv[3], Generate(ReadSource(argv[1]), ReadCurated(argv[2])));
    } catch (const std::exception& e) {
        std::cerr << "GenerateFoodTable: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
