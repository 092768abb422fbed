#pragma once

// Profile sections and keys of the caloric need, intake preference, fat warning and caloric
// expenditure tools. Their texts are part of the stored file format.
namespace corvane::profile {

inline constexpr const char* kCaloricNeed = "Caloric Need";
inline constexpr const char* kAge = "Age";
inline constexpr const char* kWeight = "Weight";
inline constexpr const char* kIdealWeight = "Ideal Weight";
inline constexpr const char* kActivity = "Activity";

inline constexpr const char* kOptions = "Options";
inline constexpr const char* kFatWarningPercent = "Fat Warning Percent";

inline constexpr const char* kNip = "NIP";

inline constexpr const char* kCalExp = "CalExp";
inline constexpr const char* kCurrentWeight = "Current Weight";
inline constexpr const char* kDuration = "Duration";
inline constexpr const char* kFavoriteActivity = "Favorite Activity";

}  // namespace corvane::profile

// The data folder and dated days ("Options" section).
namespace corvane::profile {

inline constexpr const char* kDataFolder = "Data Folder";
inline constexpr const char* kOpenTodayAtStart = "Open Today at Start";
// Set once the user declined to copy the files of the start folder into the data folder.
inline constexpr const char* kMoveInDeclined = "Data Folder Move In Declined";

}  // namespace corvane::profile
