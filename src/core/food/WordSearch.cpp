/*
 * Finds foods whose names hold the typed words, in any order, as whole words, plurals, synonyms or
 * beginnings of words. Names and queries go through the same folding, so the comparisons here
 * expect folded words on both sides. The index keeps the folded names in one string; Find runs the
 * query over them one by one, then ranks the hits. A query collects its synonyms when it is made.
 */
#include "core/food/WordSearch.h"

#include "core/food/TextFolding.h"

#include <algorithm>
#include <array>

namespace corvane {

// The synonyms file as shipped, compiled into the program.
extern const char* const kBuiltInSearchSynonyms;

namespace {

// A word as it may be written in the singular: a stem, with a "y" after it for "-ies".
struct WordForm {
    // Points into the word it was made from, which has to outlive the form.
    std::string_view stem;
    bool y = false;

    bool operator==(const WordForm& other) const
    {
        // Compares the words as spelled out without building a string: "berry" and "berr" with a
        // "y" both count five letters.
        if (stem.size() + y != other.stem.size() + other.y)
            return false;
        const WordForm& longer = stem.size() >= other.stem.size() ? *this : other;
        const WordForm& shorter = stem.size() >= other.stem.size() ? other : *this;
        // Equal lengths with one "y" more on the shorter side: the longer stem ends in that "y".
        if (!longer.stem.starts_with(shorter.stem))
            return false;
        return longer.stem.size() == shorter.stem.size() || longer.stem.back() == 'y';
    }
};

struct WordForms {
    // FormsOf fills at most three, as a word cannot end in "-ies" and pass EndsEsAfterSibilant
    // too. A new rule has to keep within the array.
    std::array<WordForm, 4> forms;
    size_t count = 0;
};

bool EndsEsAfterSibilant(std::string_view word)
{
    if (word.size() < 4 || !word.ends_with("es"))
        return false;
    const char before = word[word.size() - 3];
    return before == 's' || before == 'x' || before == 'z' || before == 'o' || word.ends_with("ches") ||
           word.ends_with("shes");
}

// The word and the singulars it may be the plural of: "berries" -> berry, berrie; "peaches" ->
// peach, peache; "eggs" -> egg. Words of three letters keep their "s" ("gas", "bus").
WordForms FormsOf(std::string_view word)
{
    WordForms result;
    result.forms[result.count++] = {word, false};
    // "pies" is too short for this rule and gets "pie" from the last one.
    if (word.size() >= 5 && word.ends_with("ies"))
        result.forms[result.count++] = {word.substr(0, word.size() - 3), true};
    if (EndsEsAfterSibilant(word))
        result.forms[result.count++] = {word.substr(0, word.size() - 2), false};
    // The double "s" of "glass" is no plural.
    if (word.size() >= 4 && word.back() == 's' && word[word.size() - 2] != 's') {
        result.forms[result.count++] = {word.substr(0, word.size() - 1), false};
    }
    return result;
}

bool ShareAForm(const WordForms& a, const WordForms& b)
{
    for (size_t i = 0; i < a.count; ++i) {
        for (size_t j = 0; j < b.count; ++j) {
            if (a.forms[i] == b.forms[j])
                return true;
        }
    }
    return false;
}

// Returns strings, not views, because callers pass a temporary that is gone while the words are
// still used.
std::vector<std::string> SplitWords(std::string_view folded)
{
    std::vector<std::string> words;
    while (!folded.empty()) {
        const size_t space = folded.find(' ');
        words.emplace_back(folded.substr(0, space));
        folded = space == std::string_view::npos ? std::string_view() : folded.substr(space + 1);
    }
    return words;
}

}  // namespace

bool IsSameWord(std::string_view a, std::string_view b) { return ShareAForm(FormsOf(a), FormsOf(b)); }

SearchSynonyms::SearchSynonyms(std::string_view text)
{
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with('#'))
            continue;
        std::vector<std::string> group = SplitWords(FoldedWords(line));
        // A word alone has no alternative. Phrases are split as well: "soft drink, soda" makes a
        // group of three single words.
        if (group.size() >= 2)
            m_groups.push_back(std::move(group));
    }
}

const SearchSynonyms& SearchSynonyms::BuiltIn()
{
    static const SearchSynonyms synonyms(kBuiltInSearchSynonyms);
    return synonyms;
}

// Gathers from every group that holds a form of the word, so a word in two groups gets the members
// of both. With a group of prawn and shrimp, "prawns" gives "shrimp".
std::vector<std::string> SearchSynonyms::AlternativesOf(std::string_view word) const
{
    std::vector<std::string> alternatives;
    const WordForms forms = FormsOf(word);
    for (const auto& group : m_groups) {
        const bool inGroup = std::any_of(group.begin(), group.end(),
                                         [&](const std::string& member) { return ShareAForm(forms, FormsOf(member)); });
        if (!inGroup)
            continue;
        for (const std::string& member : group) {
            if (!IsSameWord(member, word) &&
                std::find(alternatives.begin(), alternatives.end(), member) == alternatives.end()) {
                alternatives.push_back(member);
            }
        }
    }
    return alternatives;
}

WordQuery::WordQuery(std::string_view text, const SearchSynonyms& synonyms)
{
    for (std::string& word : SplitWords(FoldedWords(text))) {
        std::vector<std::string> alternatives = synonyms.AlternativesOf(word);
        m_words.push_back({std::move(word), std::move(alternatives)});
    }
}

// Each typed word has to match somewhere in the name, else there is no match. "breasts chick" on
// "chicken roasted breast" matches "breasts" whole and "chick" as a beginning of the first word,
// so wholeWords is 1 and firstWord is true.
std::optional<WordMatch> WordQuery::Match(std::string_view nameWords) const
{
    if (m_words.empty())
        return std::nullopt;
    WordMatch result;
    for (const Word& query : m_words) {
        const WordForms typedForms = FormsOf(query.typed);
        bool matched = false;
        bool whole = false;
        bool first = true;
        // A beginning does not end the search, as a later word may match whole: "egg" on "eggplant
        // egg" meets both.
        for (std::string_view rest = nameWords; !rest.empty() && !whole; first = false) {
            const size_t space = rest.find(' ');
            const std::string_view word = rest.substr(0, space);
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            const WordForms forms = FormsOf(word);
            whole = ShareAForm(typedForms, forms) ||
                    std::any_of(query.synonyms.begin(), query.synonyms.end(),
                                [&](const std::string& synonym) { return ShareAForm(FormsOf(synonym), forms); });
            // Only the typed word counts as a beginning; a synonym has to match whole.
            if (!whole && !word.starts_with(query.typed))
                continue;
            matched = true;
            result.firstWord = result.firstWord || first;
        }
        if (!matched)
            return std::nullopt;
        result.wholeWords += whole;
    }
    return result;
}

void FoodWordIndex::Reserve(size_t foods)
{
    m_foods.reserve(foods);
    m_ends.reserve(foods);
}

void FoodWordIndex::Add(int16_t food, std::string_view name)
{
    // Names lie end to end with nothing between, and m_ends marks where each stops: "Egg" and
    // "Rice cake" give "eggrice cake" with ends 3 and 12. A name without words still gets an
    // entry, with an empty range, so m_foods and m_ends stay in step.
    AppendFoldedWords(name, m_words);
    m_foods.push_back(food);
    m_ends.push_back(static_cast<uint32_t>(m_words.size()));
}

std::vector<int16_t> FoodWordIndex::Find(const WordQuery& query) const
{
    struct Hit {
        int16_t food;
        WordMatch match;
    };
    std::vector<Hit> hits;
    if (query.IsEmpty())
        return {};
    // One pass over the names through the query's own matcher.
    uint32_t start = 0;
    for (size_t i = 0; i < m_foods.size(); ++i) {
        const std::string_view name(m_words.data() + start, m_ends[i] - start);
        start = m_ends[i];
        if (const auto match = query.Match(name))
            hits.push_back({m_foods[i], *match});
    }
    // Names whose first word matched come first, then those with more whole words, then the lower
    // food numbers.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.match.firstWord != b.match.firstWord)
            return a.match.firstWord;
        if (a.match.wholeWords != b.match.wholeWords)
            return a.match.wholeWords > b.match.wholeWords;
        return a.food < b.food;
    });
    std::vector<int16_t> foods;
    foods.reserve(hits.size());
    for (const Hit& hit : hits)
        foods.push_back(hit.food);
    return foods;
}

}  // namespace corvane
