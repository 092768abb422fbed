#include "gui/app/CDiaryListView.h"

#include "core/diary/CVelDoc.h"
#include "core/food/FoodString.h"
#include "core/food/Nutrients.h"
#include "gui/view/CVelView.h"

#include <QHeaderView>

namespace corvane {

CDiaryListView::CDiaryListView(CVelDoc& document, QWidget* parent)
    : QTreeWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("CDiaryListView"));
    setColumnCount(2);
    setHeaderLabels({tr("Food"), tr("Grams")});
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Grams stand right after the names, not at the far edge of a maximized window.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWhatsThis(tr("<b>Diary day</b><p>The foods of this day, meal by meal, each with the grams "
                    "eaten. The number before the name is the food's number in the database.</p>"));
    Refill();
}

void CDiaryListView::Refill()
{
    clear();
    QFont bold = font();
    bold.setBold(true);
    for (int m = 0; m < kMealCount; ++m) {
        const CMeal& meal = m_document.meal(m);
        auto* mealItem = new QTreeWidgetItem(this, {QString::fromUtf8(GetMealName(m))});
        mealItem->setFont(0, bold);
        mealItem->setFirstColumnSpanned(true);
        mealItem->setFlags(Qt::ItemIsEnabled);
        for (const CFood& entry : meal) {
            // Amount 0 stands for one serving: show the grams of that serving.
            const int grams = entry.amount() != 0 ? entry.amount()
                                                  : GetFoodNutrients(entry.food(), 0)[kWeight];
            auto* item = new QTreeWidgetItem(
                this, {QStringLiteral("    ") + QString::fromStdString(GetFoodListLine(entry.food())),
                       QStringLiteral("%1 g").arg(grams)});
            item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

// The one place that decides what a diary window shows; the diary view takes over here.
QWidget* CreateDiaryView(CVelDoc& document, QWidget* parent)
{
    return new CVelView(document, parent);
}

}  // namespace corvane
