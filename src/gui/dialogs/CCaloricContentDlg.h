#pragma once

#include "core/charts/CCaloricContentModel.h"
#include "core/settings/Profile.h"

#include <QDialog>

#include <cstdint>

namespace corvane {

// "Average Caloric Content of Diet": the average daily calories from fat, carbohydrate and
// protein of a diet history, their total and each one's share of it. Figures only; "OK" closes.
class CCaloricContentDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_FATCALORIES = 214,
        IDC_FATSHARE = 174,
        IDC_CARBOHYDRATECALORIES = 221,
        IDC_CARBOHYDRATESHARE = 1005,
        IDC_PROTEINCALORIES = 220,
        IDC_PROTEINSHARE = 1006,
        IDC_TOTALCALORIES = 1003,
    };

    CCaloricContentDlg(const Profile& profile, const CCaloricContentModel& model, QWidget* parent = nullptr);

    const CCaloricContentModel& model() const { return m_model; }

private:
    CCaloricContentModel m_model;
};

// Opens the dialog on the diet tracker's averages and runs it modally.
void ShowAverageCaloricContent(const Profile& profile, QWidget* parent, int32_t protein, int32_t carbohydrate,
                               int32_t fat, int32_t total);

}  // namespace corvane
