#pragma once

// A read-only list of a diary day, meal by meal, shown in diary windows until the full diary
// view takes over.

#include <QTreeWidget>

namespace corvane {

class CVelDoc;

class CDiaryListView : public QTreeWidget {
    Q_OBJECT
public:
    CDiaryListView(CVelDoc& document, QWidget* parent = nullptr);

    // Shows the document's meals again (after loading or any change).
    void Refill();

private:
    CVelDoc& m_document;
};

// The content widget of a diary window for `document`. A view that answers menu commands derives
// from CCommandTarget as well; the window finds it with a dynamic_cast and routes to it first.
QWidget* CreateDiaryView(CVelDoc& document, QWidget* parent);

}  // namespace corvane
