#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Groups of words that name the same food ("yoghurt yogurt", "aubergine eggplant"): one group
// per line, words separated by blanks, "#" starting a comment line.
class SearchSynonyms {
public:
    SearchSynonyms() = default;
    explicit SearchSynonyms(std::string_view text);

    // The list shipped with the program.
    static const SearchSynonyms& BuiltIn();

    // The other words of every group that holds `word` in any of its singular or plural forms.
    std::vector<std::string> AlternativesOf(std::string_view word) const;

private:
    std::vector<std::vector<std::string>> m_groups;  // folded words
};

// Whether two folded words are one word in the singular or the plural (a small English rule set:
// -s, -es, -ies): "eggs" and "egg", "berries" and "berry", "peaches" and "peach".
bool IsSameWord(std::string_view a, std::string_view b);

// How well a food's name answers a word search.
struct WordMatch {
    bool firstWord = false;  // the name's first word is one of those matched
    int wholeWords = 0;      // searched words that matched a whole word, not only its beginning
};

// The words of a search text: a name is taken when each of them is the beginning of a word of
// the name, or is that word in the singular or the plural, or is a synonym of it.
class WordQuery {
public:
    explicit WordQuery(std::string_view text, const SearchSynonyms& synonyms = SearchSynonyms::BuiltIn());

    bool IsEmpty() const { return m_words.empty(); }

    // `nameWords` as FoldedWords gives them.
    std::optional<WordMatch> Match(std::string_view nameWords) const;

private:
    struct Word {
        std::string typed;
        std::vector<std::string> synonyms;
    };
    std::vector<Word> m_words;
};

// Food names ready for word searches: each folded into its words once, when added.
class FoodWordIndex {
public:
    void Reserve(size_t foods);
    void Add(int16_t food, std::string_view name);
    size_t Size() const { return m_foods.size(); }

    // The foods taken, most relevant first: names whose first word matched, then those with more
    // whole words matched, then by food number.
    std::vector<int16_t> Find(const WordQuery& query) const;

private:
    std::vector<int16_t> m_foods;
    std::vector<uint32_t> m_ends;  // name i spans [m_ends[i - 1], m_ends[i]) of m_words
    std::string m_words;
};

}  // namespace corvane
