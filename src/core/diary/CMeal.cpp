/*
 * Names the meals and edits the list of entries a meal owns through pointers. Adding, inserting
 * and removing move those pointers, so an entry keeps its address. Copying instead makes new
 * entries: assignment uses the copy constructor, which uses CopyEntries.
 */
#include "core/diary/CMeal.h"
#include "core/io/Translatable.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace corvane {

const char* GetMealName(int meal)
{
    static constexpr std::array<const char*, kMealCount> names{
        QT_TRANSLATE_NOOP("corvane::core", "BREAKFAST"), QT_TRANSLATE_NOOP("corvane::core", "SNACK - Morning"),
        QT_TRANSLATE_NOOP("corvane::core", "LUNCH"),     QT_TRANSLATE_NOOP("corvane::core", "SNACK - Afternoon"),
        QT_TRANSLATE_NOOP("corvane::core", "DINNER"),    QT_TRANSLATE_NOOP("corvane::core", "SNACK - Evening")};
    return meal >= 0 && meal < kMealCount ? names[static_cast<size_t>(meal)] : nullptr;
}

CMeal::CMeal(const CMeal& other) { CopyEntries(other, *this); }

CMeal& CMeal::operator=(const CMeal& other)
{
    if (this != &other) {
        // The copy is finished before the swap, so if an allocation throws, this meal keeps its
        // entries.
        CMeal copy(other);
        m_entries.swap(copy.m_entries);
    }
    return *this;
}

int CMeal::Add(std::unique_ptr<CFood> entry)
{
    if (!entry) {
        return -1;
    }
    m_entries.push_back(std::move(entry));
    return GetCount() - 1;
}

int CMeal::Add(int16_t food, uint16_t amount) { return Add(std::make_unique<CFood>(food, amount)); }

void CMeal::InsertAt(int index, CMeal& other)
{
    if (&other == this) {
        return;
    }
    // Keeps the iterator below valid; index 9 in a meal of two entries appends.
    index = std::clamp(index, 0, GetCount());
    m_entries.insert(m_entries.begin() + index, std::make_move_iterator(other.m_entries.begin()),
                     std::make_move_iterator(other.m_entries.end()));
    // The moved-from pointers are null, and iterating over them would dereference null.
    other.m_entries.clear();
}

std::unique_ptr<CFood> CMeal::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    // Taken out before the erase, which would otherwise delete the entry.
    std::unique_ptr<CFood> entry = std::move(m_entries[static_cast<size_t>(index)]);
    m_entries.erase(m_entries.begin() + index);
    return entry;
}

// The iterators yield CFood, so contents are compared and not the owning pointers; different
// lengths are unequal.
bool CMeal::operator==(const CMeal& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

void CopyEntries(const CMeal& source, CMeal& target)
{
    // Copy first: source and target may be the same meal.
    std::vector<CFood> copies(source.begin(), source.end());
    for (const CFood& entry : copies) {
        target.Add(entry.food(), entry.amount());
    }
}

}  // namespace corvane
