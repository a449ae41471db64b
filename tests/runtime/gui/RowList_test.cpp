// The rows of a list: a row selected while the list is out of sight is in
// sight once it shows, with the list scrolled no further than needed.

#include "runtime/gui/RowList.h"

#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpListBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QPointer>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

using namespace rt;

TEST(RowList, RowSelectedOutOfSightIsShownWithoutNeedlessScrolling) {
    ensureGuiApplication();
    auto dlg =
        make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{300, 260}, std::nullopt, false);
    dlg->create();
    auto lb = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{150, 104});
    lb->setItemsHeight(20); // five rows in sight
    lb->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, false);
    std::vector<std::string> texts;
    for (int n = 1; n <= 12; ++n)
        texts.push_back("Riga " + std::to_string(n));
    lb->addItems(texts);

    struct Case {
        int row;
        int top; // the first row in sight afterwards (0-based)
    };
    for (const Case k : {Case{3, 0}, Case{9, 4}, Case{1, 0}}) {
        lb->hide();
        lb->setData(Array{double(k.row)});
        lb->show();
        dlg->show();
        QListView* w = lb->list();
        EXPECT_EQ(w->indexAt(QPoint(5, 5)).row(), k.top) << k.row;
        EXPECT_TRUE(w->viewport()->rect().contains(w->visualRect(w->model()->index(k.row - 1, 0))))
            << k.row;
    }
    EXPECT_EQ(rowOfSelection(lb->editBuffer()), 1);
    EXPECT_EQ(rowOfSelection(Value(4.0)), 4);
    EXPECT_EQ(rowOfSelection(Value("x")), 0);
    EXPECT_EQ(rowSelection(0).array().size(), 0u);
    dlg->destroy();
}

// Qt deletes the list widget of a destroyed part later; until then whatever
// Qt asks of it (the row height, when a style change lays the rows out again)
// never reads the part, which may be gone already.
TEST(RowList, ListWidgetOutlivingItsPartKeepsItsRowHeight) {
    ensureGuiApplication();
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{300, 260});
    dlg->create();
    auto lb = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{150, 104});
    lb->setItemsHeight(20);
    lb->create();
    lb->addItems({"Uno", "Due"});
    QPointer<QListView> list = lb->list();
    dlg->destroy();
    lb.reset();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->itemDelegate()->sizeHint(QStyleOptionViewItem(), QModelIndex()).height(), 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list);
}
