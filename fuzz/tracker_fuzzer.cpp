// Feeds arbitrary bytes to both tracker readers, from memory and as a file through the load
// functions; whatever they accept must survive a write and a second read unchanged.
#include "MemoryFile.h"
#include "core/trackers/Tracker.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

template <typename Tracker> bool Same(const Tracker& a, const Tracker& b)
{
    // Comparing the counts first keeps every index of the loop valid for both trackers.
    if (a.GetCount() != b.GetCount()) {
        return false;
    }
    for (int i = 0; i < a.GetCount(); ++i) {
        if (a.GetAt(i).GetName() != b.GetAt(i).GetName() || a.GetAt(i).values() != b.GetAt(i).values() ||
            a.GetAt(i).GetStoredName() != b.GetAt(i).GetStoredName()) {
            return false;
        }
    }
    return true;
}

template <typename Tracker> void Check(std::string_view bytes, const std::string& path)
{
    Tracker tracker;
    // The user "kept" gives the tracker known contents, so a refused read that still cleared or
    // added something shows in the test further down.
    tracker.AddUser("kept");
    corvane::DocumentResult result = tracker.Read(bytes);

    Tracker loaded;
    loaded.AddUser("kept");
    // The second tracker starts from the same single user, so the comparison holds for refused
    // input too, where both must still be as they were.
    const corvane::DocumentResult fromFile = loaded.Load(path);
    if (fromFile.kind != result.kind || fromFile.message != result.message || !Same(loaded, tracker)) {
        std::abort();
    }

    if (!result) {
        if (tracker.GetCount() != 1 || tracker.GetAt(0).GetName() != "kept") {
            std::abort();
        }
        return;
    }
    std::string written;
    Tracker again;
    // The order matters: Write fills the text that the next call reads back.
    if (!tracker.Write(written) || !again.Read(written) || !Same(tracker, again)) {
        std::abort();
    }
    std::string rewritten;
    // Comparing the text as well catches differences in the output that Same does not look at.
    if (!again.Write(rewritten) || rewritten != written) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static corvane::fuzzing::MemoryFile file;
    // Both checks load from this one path, so it must hold the current input before either runs.
    file.Fill(bytes);
    Check<corvane::CWeightTracker>(bytes, file.Path());
    Check<corvane::CDietTracker>(bytes, file.Path());
    return 0;
}
