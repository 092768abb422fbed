#pragma once

#include "core/io/Translatable.h"
#include "core/food/Nutrients.h"
#include "core/io/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace corvane {

// The user's food file, in the current folder.
inline constexpr const char* kPersonalFoodFile = "userfood.txt";

inline constexpr int kFirstPersonalFood = 961;
// Food numbers are signed 16-bit, so the last personal food is 32767: records beyond the first
// 31807 have no number and are not counted.
inline constexpr int kMaxPersonalFoods = 32767 - kFirstPersonalFood + 1;
// A record is at most 118 characters, its line end (LF or CR LF alike) counting as one.
inline constexpr int kPersonalRecordLength = 118;
inline constexpr int32_t kMaxPersonalValue = 32767;

struct PersonalFoodRecord {
    std::string name;
    CNutrients values;  // per serving; the serving weight is never 0
};

// Parses one record as read from the file, its line end (if any) given as "\n": the first
// character is skipped, the name runs to the next double quote, and the comma-separated values
// after it are weight, energy, protein, carbohydrate, fat, saturated fat and cholesterol. Values
// of 0 or less give 0, values above 32767 give 32767, a serving weight of 0 gives 100.
PersonalFoodRecord ParsePersonalFoodRecord(std::string_view record);

// The record of a food that was there at start but is no longer in the file.
PersonalFoodRecord EmptyPersonalFoodRecord();

// A record as the file holds it, its line end CR LF, LF or none.
PersonalFoodRecord ParseStoredPersonalFoodRecord(std::string_view bytes);

// Where the records of a file's contents begin and end, as the reader cuts them: record i spans
// [bounds[i], bounds[i + 1]). Every record is counted, also those beyond kMaxPersonalFoods.
std::vector<size_t> PersonalFoodRecordBounds(std::string_view bytes);

// The user's food file, counted once when opened. Lookups read the record from the file each
// time, so edits to the file are seen; an index of record offsets, checked against the file's
// identity, size and modification time on each lookup (once per operation, see BeginOperation),
// spares a rescan unless the file changed.
// A file replaced by a new one (an editor saving through a rename) is followed by its path.
class PersonalFoodDatabase {
public:
    PersonalFoodDatabase() = default;
    ~PersonalFoodDatabase();
    PersonalFoodDatabase(const PersonalFoodDatabase&) = delete;
    PersonalFoodDatabase& operator=(const PersonalFoodDatabase&) = delete;

    // Fails (and the foods are not available) when the file cannot be opened for reading; a FIFO
    // or a device is Refused.
    FileResult Open(const std::filesystem::path& path);
    void Close();

    bool IsAvailable() const;
    std::filesystem::path Path() const;  // the file last opened, whether it could be or not
    int16_t Count() const;               // records found when opened, at most kMaxPersonalFoods

    // Record `index` (0-based, below Count()) as the file holds it now; a record the file no
    // longer has, or one that cannot be read, gives the empty record.
    PersonalFoodRecord Record(int index);

    // How often the whole file has been read to find its records: once at opening, then once
    // per change of the file.
    uint64_t ScanCount() const;
    // How often the file has been looked at (its identity checked) for lookups.
    uint64_t CheckCount() const;

    // While an operation is open (see PersonalFoodOperation) lookups check the file once, at its
    // start; past a few dozen lookups the file is read once, whole: an operation over thousands
    // of foods costs a handful of system calls, not two per food, and sees one state of the file.
    // Operations nest.
    void BeginOperation();
    void EndOperation();

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        int64_t modified = 0;  // nanoseconds
        int64_t changed = 0;   // nanoseconds
        bool operator==(const Identity&) const = default;
    };

    bool Refresh();  // makes the index match the file at the path; false when there is no file
    void LoadSnapshot();
    static constexpr int kLookupsBeforeSnapshot = 64;
    bool Scan(int limit);

    mutable std::mutex m_mutex;
    std::filesystem::path m_path;
    bool m_available = false;
    int16_t m_count = 0;
    int m_fd = -1;
    FileResult m_problem;  // why the last look at the file found none
    Identity m_identity;
    uint64_t m_scans = 0;
    uint64_t m_checks = 0;
    int m_operations = 0;            // open operations
    bool m_operationFileOk = false;  // the file as checked at the operation's start
    int m_operationLookups = 0;
    bool m_snapshotValid = false;
    std::string m_snapshot;       // the file's records during an operation
    std::vector<off_t> m_bounds;  // record i spans [m_bounds[i], m_bounds[i + 1])
};

// One operation over many personal foods of a database.
class PersonalFoodOperation {
public:
    explicit PersonalFoodOperation(PersonalFoodDatabase& database);
    ~PersonalFoodOperation() { m_database.EndOperation(); }
    PersonalFoodOperation(const PersonalFoodOperation&) = delete;
    PersonalFoodOperation& operator=(const PersonalFoodOperation&) = delete;

private:
    PersonalFoodDatabase& m_database;
};

// What to tell the user, once, about a personal food file that is there but cannot be read;
// nothing when it was opened or simply is not there.
std::optional<std::string> UnreadablePersonalFoodsMessage(const std::filesystem::path& path, const FileResult& opened);
// The same as a template with its arguments, for the GUI to translate.
std::optional<TextTemplate> UnreadablePersonalFoodsTemplate(const std::filesystem::path& path,
                                                            const FileResult& opened);

}  // namespace corvane
