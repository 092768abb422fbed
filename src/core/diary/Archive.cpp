/*
 * Decodes and encodes low-byte-first archive data: words, strings, word arrays and the tags that
 * start object records. Reader and writer number classes and objects in one shared sequence, so a
 * later object can name its class by the index given out at its first use; both must count alike
 * for these references to resolve. The reader checks the bytes left before taking them, and after
 * a failure Remaining gives 0. The writer gathers bytes in memory and marks itself failed when a
 * length or index does not fit, so callers check Failed before using them.
 */
#include "core/diary/Archive.h"

namespace corvane {

ArchiveReader::ArchiveReader(std::string_view bytes, std::span<const ArchiveClass> knownClasses)
    : m_bytes(bytes), m_knownClasses(knownClasses)
{
    m_indexes.push_back(-1);  // index 0: no object
}

bool ArchiveReader::Fail()
{
    m_failed = true;
    return false;
}

bool ArchiveReader::ReadByte(uint8_t& value)
{
    if (Remaining() < 1) {
        return Fail();
    }
    value = static_cast<uint8_t>(m_bytes[m_position++]);
    return true;
}

bool ArchiveReader::ReadWord(uint16_t& value)
{
    if (Remaining() < 2) {
        return Fail();
    }
    // The bytes 34 12 give 0x1234. The casts to uint8_t keep bytes from 0x80 up from being
    // sign-extended where char is signed.
    value = static_cast<uint16_t>(static_cast<uint8_t>(m_bytes[m_position]) |
                                  static_cast<uint8_t>(m_bytes[m_position + 1]) << 8);
    m_position += 2;
    return true;
}

bool ArchiveReader::ReadBytes(size_t count, std::string& bytes)
{
    if (Remaining() < count) {
        return Fail();
    }
    bytes.assign(m_bytes.substr(m_position, count));
    m_position += count;
    return true;
}

bool ArchiveReader::ReadString(std::string& bytes)
{
    uint8_t shortLength = 0;
    if (!ReadByte(shortLength)) {
        return false;
    }
    uint16_t length = shortLength;
    // A first byte of 0 to 254 is the length itself; 300 bytes are stored as FF 2C 01 and then the
    // text.
    if (shortLength == 0xFF && !ReadWord(length)) {
        return false;
    }
    return ReadBytes(length, bytes);
}

bool ArchiveReader::ReadWordArray(std::vector<uint16_t>& values)
{
    uint16_t count = 0;
    if (!ReadWord(count)) {
        return false;
    }
    if (!CanHold(count, 2)) {
        return Fail();
    }
    values.clear();
    values.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
        uint16_t value = 0;
        // The result needs no check, as CanHold has shown that two bytes remain for each value.
        ReadWord(value);
        values.push_back(value);
    }
    return !m_failed;
}

// The size of m_indexes is the next index, since slot 0 is filled at construction; the caller must
// push the entry itself.
bool ArchiveReader::GiveOutIndex() { return m_indexes.size() <= archive::kLastIndex || Fail(); }

bool ArchiveReader::ReadNewObject(size_t& classPosition)
{
    uint16_t tag = 0;
    if (!ReadWord(tag)) {
        return false;
    }
    // 0xFFFF also has the class bit set, so it must be tested before kClassTag.
    if (tag == archive::kNewClassTag) {
        uint16_t schema = 0;
        uint16_t length = 0;
        std::string name;
        if (!ReadWord(schema) || !ReadWord(length) || length > archive::kMaxClassNameLength ||
            !ReadBytes(length, name)) {
            return Fail();
        }
        size_t found = m_knownClasses.size();
        for (size_t i = 0; i < m_knownClasses.size(); ++i) {
            if (m_knownClasses[i].name == name) {
                found = i;
                break;
            }
        }
        if (found == m_knownClasses.size() || m_knownClasses[found].schema != schema || !GiveOutIndex()) {
            return Fail();
        }
        // A new class takes one index and its object the next: the first record uses 1 and 2, and
        // a second object of that class then arrives as 0x8001.
        m_indexes.push_back(static_cast<int>(found));
        classPosition = found;
    } else if (tag & archive::kClassTag) {
        size_t index = tag & ~archive::kClassTag;
        // A negative entry belongs to an object, which cannot serve as a class.
        if (index == 0 || index >= m_indexes.size() || m_indexes[index] < 0) {
            return Fail();
        }
        classPosition = static_cast<size_t>(m_indexes[index]);
    } else {
        // A null record or a back-reference: an owned list holds neither.
        return Fail();
    }
    if (!GiveOutIndex()) {
        return false;
    }
    m_indexes.push_back(-1);
    return true;
}

void ArchiveWriter::WriteWord(uint16_t value)
{
    m_bytes.push_back(static_cast<char>(value & 0xFF));
    m_bytes.push_back(static_cast<char>(value >> 8));
}

void ArchiveWriter::WriteString(std::string_view bytes)
{
    if (bytes.size() > 0xFFFF) {
        m_failed = true;
        return;
    }
    // A length of exactly 255 takes the long form, because 0xFF is the marker for it.
    if (bytes.size() < 0xFF) {
        WriteByte(static_cast<uint8_t>(bytes.size()));
    } else {
        WriteByte(0xFF);
        WriteWord(static_cast<uint16_t>(bytes.size()));
    }
    WriteBytes(bytes);
}

void ArchiveWriter::WriteWordArray(std::span<const uint16_t> values)
{
    if (values.size() > 0xFFFF) {
        m_failed = true;
        return;
    }
    WriteWord(static_cast<uint16_t>(values.size()));
    for (uint16_t value : values) {
        WriteWord(value);
    }
}

bool ArchiveWriter::WriteNewObject(const ArchiveClass& objectClass)
{
    if (m_failed) {
        return false;
    }
    // Indexes start at 1, so 0 can mean that the class has not been written yet.
    uint16_t classIndex = 0;
    for (const auto& [name, index] : m_classIndexes) {
        if (name == objectClass.name) {
            classIndex = index;
            break;
        }
    }
    const uint16_t needed = classIndex == 0 ? 2 : 1;
    // Checked before anything is written, so a refused object leaves no partial tag. With
    // m_nextIndex at 0x7FFD a known class still fits, but a new one would need 0x7FFE as well.
    if (m_nextIndex + needed - 1 > archive::kLastIndex || objectClass.name.size() > archive::kMaxClassNameLength) {
        m_failed = true;
        return false;
    }
    if (classIndex == 0) {
        classIndex = m_nextIndex++;
        m_classIndexes.emplace_back(std::string(objectClass.name), classIndex);
        WriteWord(archive::kNewClassTag);
        WriteWord(objectClass.schema);
        WriteWord(static_cast<uint16_t>(objectClass.name.size()));
        WriteBytes(objectClass.name);
    } else {
        WriteWord(static_cast<uint16_t>(archive::kClassTag | classIndex));
    }
    // The object's own index is not written, but must be counted to stay in step with the reader.
    ++m_nextIndex;
    return true;
}

}  // namespace corvane
