#pragma once

// The answers a user gives to the same question in several tools (age, sex, height, weights,
// activity level). Every tool keeps its own profile keys as before; besides them it records the
// latest answer here, and a tool whose own key has no value yet starts from that answer instead
// of its fixed default, so nobody is asked the same thing twice.

#include "core/settings/Profile.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

enum class PersonalDetail {
    Age,            // years
    Female,         // 1 female, 0 male (each tool keeps its own codes under its own keys)
    Height,         // inches
    CurrentWeight,  // pounds
    IdealWeight,    // pounds
    Activity,       // the activity level 1..10 of the caloric need and the plan
};

// The other of the two weights (current, ideal); any other detail is its own.
PersonalDetail OtherWeight(PersonalDetail detail);

// Records the latest answer (in the profile's "Personal Details" section).
void RememberPersonalDetail(Profile& profile, PersonalDetail detail, int value);

// The latest answer, if any tool recorded one.
std::optional<int> LatestPersonalDetail(const Profile& profile, PersonalDetail detail);

// A tool's start value: its own stored key when that has a value, else the latest answer to the
// same question, else `defaultValue`. For a weight without an answer of its own the latest answer
// to the other weight counts: the first run asks an ideal weight and then the current one, and a
// user who has just given one should not have to find it again from the tool's default.
int StartValue(const Profile& profile, std::string_view section, std::string_view key, PersonalDetail detail,
               int defaultValue);

// A weight typed in kilograms, as typed to a tenth ("Current Weight kg=70.0"), kept beside the
// whole pounds that the tools store, so a tool can show the user's own figure again instead of
// the pounds' conversion. Only weights have one; nothing when none is kept or the text is no
// such figure (a hand edit).
void RememberTypedKilograms(Profile& profile, PersonalDetail detail, int tenths);
std::optional<int> TypedKilograms(const Profile& profile, PersonalDetail detail);
// Kilograms to a tenth as they are kept and shown: 700 gives "70.0".
std::string FormatKilogramTenths(int tenths);

}  // namespace corvane
