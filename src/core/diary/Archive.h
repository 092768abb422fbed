#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// A class the archive may meet in a file, by its run-time name and schema.
struct ArchiveClass {
    std::string_view name;
    uint16_t schema = 0;
};

// Object records of our files: a tag word, for a new class its schema, name length and name, then
// the object's own data. Classes and objects get consecutive indexes from 1 (0 is no object),
// shared by the whole file.
namespace archive {
inline constexpr uint16_t kNullTag = 0x0000;
inline constexpr uint16_t kNewClassTag = 0xFFFF;
inline constexpr uint16_t kClassTag = 0x8000;
// The last index an archive gives out; one more would reach the limit of 0x7FFF.
inline constexpr uint16_t kLastIndex = 0x7FFD;
inline constexpr size_t kMaxClassNameLength = 63;
}  // namespace archive

// Reads an archive from bytes. Every read is checked against the bytes that remain; the first
// failure sticks, and every later read fails too, so callers may check once at the end.
class ArchiveReader {
public:
    ArchiveReader(std::string_view bytes, std::span<const ArchiveClass> knownClasses);

    bool ReadByte(uint8_t& value);
    bool ReadWord(uint16_t& value);
    bool ReadBytes(size_t count, std::string& bytes);
    // A string: a length byte, or 0xFF and a length word, then the bytes.
    bool ReadString(std::string& bytes);
    // A count of words followed by the words; fails before allocating when they cannot all be
    // there.
    bool ReadWordArray(std::vector<uint16_t>& values);

    // Reads the tag of an object record that must start a new object (owned records hold no
    // null and no back-reference) and returns which of the known classes it is (its position in
    // knownClasses). Fails on a null record, a back-reference, an index not given out, an
    // unknown class, another schema, or when the indexes run out.
    bool ReadNewObject(size_t& classPosition);

    // True when `count` items of at least `itemSize` bytes each could still follow.
    bool CanHold(size_t count, size_t itemSize) const { return count <= Remaining() / (itemSize ? itemSize : 1); }
    size_t Remaining() const { return m_failed ? 0 : m_bytes.size() - m_position; }
    bool Failed() const { return m_failed; }
    bool Fail();  // marks the archive failed; returns false

private:
    bool GiveOutIndex();

    std::string_view m_bytes;
    size_t m_position = 0;
    bool m_failed = false;
    std::span<const ArchiveClass> m_knownClasses;
    // Index -> position of the class in knownClasses, or -1 for an object index.
    std::vector<int> m_indexes;
};

// Writes an archive into a byte string. A failure (indexes run out, a string too long) sticks.
class ArchiveWriter {
public:
    void WriteByte(uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    void WriteWord(uint16_t value);
    void WriteBytes(std::string_view bytes) { m_bytes.append(bytes); }
    // Up to 0xFFFF bytes; longer strings make the archive fail.
    void WriteString(std::string_view bytes);
    void WriteWordArray(std::span<const uint16_t> values);

    // Writes the tag of a new object of the class: the class record the first time, else a
    // reference to the class index. Fails when an index would pass kLastIndex.
    bool WriteNewObject(const ArchiveClass& objectClass);

    bool Failed() const { return m_failed; }
    const std::string& bytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

private:
    std::string m_bytes;
    bool m_failed = false;
    uint16_t m_nextIndex = 1;
    std::vector<std::pair<std::string, uint16_t>> m_classIndexes;
};

}  // namespace corvane
