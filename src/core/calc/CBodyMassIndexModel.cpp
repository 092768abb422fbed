#include "core/calc/CBodyMassIndexModel.h"
#include "core/io/Translatable.h"

#include "core/food/Format.h"
#include "core/food/UnitConversions.h"
#include "core/settings/PersonalDetails.h"
#include "core/settings/Profile.h"
#include "core/charts/CChartModel.h"

#include <algorithm>

namespace corvane {

namespace {

// Section and keys of this tool in the profile; their texts are part of the stored file format.
constexpr const char* kSection = "BMI";
constexpr const char* kWeightKey = "Weight";
constexpr const char* kHeightKey = "Height";
constexpr const char* kSexKey = "Sex";

// Colour numbers of the three bars: blue, dark grey, red.
constexpr long kAverageColor = 1, kObeseColor = 8, kIndexColor = 4;
constexpr const char* kBarTexts[] = {QT_TRANSLATE_NOOP("corvane::core", "Avg."),
                                     QT_TRANSLATE_NOOP("corvane::core", "Obese"),
                                     QT_TRANSLATE_NOOP("corvane::core", "You")};

uint16_t ReadClamped(const Profile& profile, const char* key, PersonalDetail detail, uint16_t defaultValue,
                     uint16_t low, uint16_t high)
{
    // A negative stored number reads as a large unsigned one, so it shows as the upper bound.
    const auto stored =
        static_cast<uint16_t>(static_cast<int16_t>(StartValue(profile, kSection, key, detail, defaultValue)));
    return std::clamp(stored, low, high);
}

// One step of `amount` within [low, high]. A value off the step grid (a hand-edited profile
// holding 52 lb) lands on the bound instead of leaving the range.
bool StepBy(uint16_t& value, SpinStep step, uint16_t amount, uint16_t low, uint16_t high)
{
    if (step == SpinStep::Down) {
        if (value > low) {
            value = value - low > amount ? static_cast<uint16_t>(value - amount) : low;
            return true;
        }
        value = low;
        return false;
    }
    if (value < high) {
        value = high - value > amount ? static_cast<uint16_t>(value + amount) : high;
        return true;
    }
    value = high;
    return false;
}

// The tool's own key when the profile has one (the tool never writes it), else the sex the user
// gave another tool.
int16_t StartSexCode(const Profile& profile)
{
    if (!profile.GetString(kSection, kSexKey, "").empty())
        return profile.GetInt(kSection, kSexKey, CBodyMassIndexModel::kDefaultSex);
    if (const std::optional<int> female = LatestPersonalDetail(profile, PersonalDetail::Female))
        return *female != 0 ? CBodyMassIndexModel::kFemale : CBodyMassIndexModel::kMale;
    return CBodyMassIndexModel::kDefaultSex;
}

ChartCall Number(const char* name, long value) { return NumberCall(name, value); }
ChartCall Real(const char* name, float value) { return RealCall(name, static_cast<double>(value)); }
ChartCall Text(const char* name, const char* text) { return TextCall(name, text); }

}  // namespace

CBodyMassIndexModel::CBodyMassIndexModel(Profile& profile)
    : m_profile(profile),
      m_weight(ReadClamped(profile, kWeightKey, PersonalDetail::CurrentWeight, kDefaultWeight, kMinWeight, kMaxWeight)),
      m_height(ReadClamped(profile, kHeightKey, PersonalDetail::Height, kDefaultHeight, kMinHeight, kMaxHeight)),
      m_sexCode(StartSexCode(profile))
{
    Compute();
}

float CBodyMassIndexModel::ComputeIndex(uint16_t pounds, uint16_t inches)
{
    const float kilograms = PoundsToKilograms(pounds);
    const float metres = InchesToMeters(inches);
    // Kept in single precision throughout, so the shown digits match the stored float.
    const float square = metres * metres;
    return kilograms / square;
}

std::string CBodyMassIndexModel::WeightText() const { return std::to_string(m_weight); }
std::string CBodyMassIndexModel::HeightText() const { return FormatFeetInches(m_height); }
std::string CBodyMassIndexModel::IndexText() const { return FormatReal(m_index, 0, 0); }

bool CBodyMassIndexModel::SpinWeight(SpinStep step)
{
    if (!StepBy(m_weight, step, kWeightStep, kMinWeight, kMaxWeight))
        return false;
    Compute();
    return true;
}

bool CBodyMassIndexModel::SpinHeight(SpinStep step)
{
    if (!StepBy(m_height, step, kHeightStep, kMinHeight, kMaxHeight))
        return false;
    Compute();
    return true;
}

CBodyMassIndexModel::ChartCalls CBodyMassIndexModel::ChartTemplate()
{
    return {Text("GraphTitle", kChartTitle), Number("GraphType", static_cast<long>(ChartKind::Bar3D)),
            Number("Labels", 1), Number("YAxisStyle", 0), Number("GridStyle", 1)};
}

CBodyMassIndexModel::ChartCalls CBodyMassIndexModel::ChartSetup()
{
    ChartCalls calls{Number("NumPoints", 3)};
    for (const char* text : kBarTexts)
        calls.push_back(Text("LabelText", text));
    for (const char* text : kBarTexts)
        calls.push_back(Text("LegendText", text));
    for (long color : {kAverageColor, kObeseColor, kIndexColor})
        calls.push_back(Number("ColorData", color));
    calls.push_back(Number("DrawMode", 3));
    return calls;
}

CBodyMassIndexModel::ChartCalls CBodyMassIndexModel::ChartUpdate() const
{
    return {Number("DataReset", 1), Real("GraphData", AverageValue()), Real("GraphData", ObeseValue()),
            Real("GraphData", m_index), Number("DrawMode", 3)};
}

CBodyMassIndexModel::ChartCalls CBodyMassIndexModel::ChartPrint()
{
    return {Number("PrintStyle", 1), Number("DrawMode", 5)};
}

void CBodyMassIndexModel::Ok() const
{
    m_profile.WriteInt(kSection, kWeightKey, m_weight);
    m_profile.WriteInt(kSection, kHeightKey, m_height);
    RememberPersonalDetail(m_profile, PersonalDetail::CurrentWeight, m_weight);
    RememberPersonalDetail(m_profile, PersonalDetail::Height, m_height);
    RememberPersonalDetail(m_profile, PersonalDetail::Female, IsFemale() ? 1 : 0);
}

}  // namespace corvane
