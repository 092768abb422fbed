#pragma once

#include "core/diary/CFood.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace corvane {

inline constexpr int kMealCount = 6;

// "BREAKFAST", "SNACK - Morning", ... for meal index 0..5; nullptr outside.
const char* GetMealName(int meal);

// One meal: an ordered list of entries it owns. Entries keep their address while they stay in a
// meal, so a view may point at one; moving an entry to another meal hands over the same object.
class CMeal {
    using Storage = std::vector<std::unique_ptr<CFood>>;

public:
    // Iterates the entries as CFood references, so GetMealTotals can total a meal directly.
    template <typename Entry, typename Base> class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = CFood;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        explicit Iterator(Base it) : m_it(it) {}
        reference operator*() const { return **m_it; }
        pointer operator->() const { return m_it->get(); }
        Iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator old = *this;
            ++m_it;
            return old;
        }
        Iterator& operator--()
        {
            --m_it;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator old = *this;
            --m_it;
            return old;
        }
        Iterator& operator+=(difference_type n)
        {
            m_it += n;
            return *this;
        }
        Iterator& operator-=(difference_type n)
        {
            m_it -= n;
            return *this;
        }
        Iterator operator+(difference_type n) const { return Iterator(m_it + n); }
        friend Iterator operator+(difference_type n, const Iterator& it) { return it + n; }
        Iterator operator-(difference_type n) const { return Iterator(m_it - n); }
        difference_type operator-(const Iterator& other) const { return m_it - other.m_it; }
        reference operator[](difference_type n) const { return *m_it[n]; }
        bool operator==(const Iterator& other) const { return m_it == other.m_it; }
        auto operator<=>(const Iterator& other) const { return m_it <=> other.m_it; }

    private:
        Base m_it{};
    };
    using iterator = Iterator<CFood, Storage::iterator>;
    using const_iterator = Iterator<const CFood, Storage::const_iterator>;

    CMeal() = default;
    CMeal(CMeal&&) noexcept = default;
    CMeal& operator=(CMeal&&) noexcept = default;
    // Copying a meal copies its entries (the copy owns new ones), as CopyEntries does.
    CMeal(const CMeal& other);
    CMeal& operator=(const CMeal& other);
    ~CMeal() = default;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    // 0-based; the index must be valid.
    CFood& GetAt(int index) { return *m_entries.at(static_cast<size_t>(index)); }
    const CFood& GetAt(int index) const { return *m_entries.at(static_cast<size_t>(index)); }

    // Appends an entry and takes ownership of it; a null entry is ignored. Returns its index.
    int Add(std::unique_ptr<CFood> entry);
    int Add(int16_t food, uint16_t amount);
    // Moves every entry of `other` in front of `index` (clamped to 0..count); `other` ends empty.
    void InsertAt(int index, CMeal& other);
    // Takes the entry out of the meal and hands it to the caller; null for a bad index.
    std::unique_ptr<CFood> RemoveAt(int index);
    // Deletes every entry.
    void RemoveAll() { m_entries.clear(); }

    iterator begin() { return iterator(m_entries.begin()); }
    iterator end() { return iterator(m_entries.end()); }
    const_iterator begin() const { return const_iterator(m_entries.begin()); }
    const_iterator end() const { return const_iterator(m_entries.end()); }

    // Same foods and amounts in the same order.
    bool operator==(const CMeal& other) const;

private:
    Storage m_entries;
};

// Appends to `target` a new entry with the same food and amount for every entry of `source`.
void CopyEntries(const CMeal& source, CMeal& target);

}  // namespace corvane
