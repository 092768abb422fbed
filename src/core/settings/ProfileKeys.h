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
