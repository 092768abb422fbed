/*
 * Lays out four rows of energy figures, three of them with a percentage, from a model that is
 * complete when the dialog opens. The constructor turns the figures into text in the chosen energy
 * unit, collects them in a local table and makes the labels from it in one loop. Nothing changes
 * afterwards, so no events are bound here.
 */
#include "gui/dialogs/CCaloricContentDlg.h"

#include "core/food/Format.h"
#include "core/food/Nutrients.h"
#include "core/units/Units.h"
#include "gui/dialogs/CQuantityEdit.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

CCaloricContentDlg::CCaloricContentDlg(const Profile& profile, const CCaloricContentModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    PrepareToolDialog(this, tr("Average Caloric Content of Diet"));
    // The tracker keeps kilocalories; kilojoules are shown when chosen, with their unit beside.
    const EnergyUnit unit = StoredDisplayUnits(profile).energy;
    // Converts just the displayed energy. The shares are taken from the model as finished text, so
    // they are the same in either unit.
    const auto energy = [unit](int32_t kcal) { return FormatLong(NutrientValueIn(kEnergy, kcal, unit)); };

    // QT_TRANSLATE_NOOP only marks a caption for translation; the lookup happens at tr(r.caption)
    // in the loop. Its context has to match the class name, or the translation is not found.
    const struct {
        const char* caption;
        std::string value;
        const char* valueName;
        int valueId;
        std::string share;
        const char* shareName;
        int shareId;
    } rows[] = {
        {QT_TRANSLATE_NOOP("corvane::CCaloricContentDlg", "Fat calories:"), energy(m_model.fat()), "fatCalories",
         IDC_FATCALORIES, m_model.FatShareText(), "fatShare", IDC_FATSHARE},
        {QT_TRANSLATE_NOOP("corvane::CCaloricContentDlg", "Carbohydrate calories:"), energy(m_model.carbohydrate()),
         "carbohydrateCalories", IDC_CARBOHYDRATECALORIES, m_model.CarbohydrateShareText(), "carbohydrateShare",
         IDC_CARBOHYDRATESHARE},
        {QT_TRANSLATE_NOOP("corvane::CCaloricContentDlg", "Protein calories:"), energy(m_model.protein()),
         "proteinCalories", IDC_PROTEINCALORIES, m_model.ProteinShareText(), "proteinShare", IDC_PROTEINSHARE},
        {QT_TRANSLATE_NOOP("corvane::CCaloricContentDlg", "Total calories:"),
         energy(m_model.total()),
         "totalCalories",
         IDC_TOTALCALORIES,
         {},
         nullptr,
         0},
    };

    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& r : rows) {
        auto* caption = new QLabel(tr(r.caption), this);
        QLabel* value = MakeValueField(this, QStringLiteral("99999"), QString::fromLatin1(r.valueName), r.valueId);
        value->setText(ToQString(r.value));
        caption->setBuddy(value);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        // The unit sits in column 3, to the right of the share in column 2, so the share column
        // stays in place whether or not a unit is shown.
        if (unit == EnergyUnit::Kilojoule)
            grid->addWidget(new QLabel(tr("kJ"), this), row, 3);
        // The total row has a null shareName and gets no share field. The test also keeps the null
        // pointer and the unused id 0 away from MakeValueField.
        if (r.shareName != nullptr) {
            QLabel* share = MakeValueField(this, QStringLiteral("100.0%"), QString::fromLatin1(r.shareName), r.shareId);
            share->setText(ToQString(r.share));
            grid->addWidget(share, row, 2);
        }
        ++row;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeOkButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The order is protein, carbohydrate, fat, total, while the dialog lists fat first. All four are
// plain int32_t, so swapped arguments would compile and show up under the wrong captions.
void ShowAverageCaloricContent(const Profile& profile, QWidget* parent, int32_t protein, int32_t carbohydrate,
                               int32_t fat, int32_t total)
{
    CCaloricContentDlg dialog(profile, CCaloricContentModel(protein, carbohydrate, fat, total), parent);
    dialog.exec();
}

}  // namespace corvane
