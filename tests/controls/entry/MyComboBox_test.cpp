// The library combo box with real keys and clicks through the runtime's
// queue: its width, its selection link, and what leaving it does.

#include "controls/entry/MyComboBox.h"

#include "controls/base/DataLinkBlocks.h"
#include "controls/base/PresParamSets.h"
#include "runtime/gui/Clipboard.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpListBox.h"
#include "tests/controls/entry/EntryForm.h"
#include "tests/support/Installers.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace rt;
using namespace controls;

namespace {

class MyComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        clearAppEvents();
        SetAppFocus(nullptr);
        declareDistinctColours();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{400, 300});
        dlg->create();
    }
    void TearDown() override {
        dlg->destroy();
        clearAppEvents();
        publics().clear();
    }
    testutil::TextMetricsScope metrics; // 7 a character, 13 high
    std::shared_ptr<MyComboBox> combo(int type, double y, bool create = true) {
        auto c = make<MyComboBox>(dlg->drawingArea(), nullptr, Point{10, y}, Size{150, 80});
        c->type = type;
        c->bufferLength = 10;
        c->tabStop = true;
        if (create) {
            c->create();
            c->fillListItem(Array{Array{"Roma", "RM"}, Array{"Milano", "MI"}, Array{"Napoli"}});
        }
        combos.push_back(c);
        return c;
    }
    // A part that is no combo box, next in the tab order.
    std::shared_ptr<XbpListBox> plainNeighbour(double y) {
        auto l = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{200, y}, Size{100, 60});
        l->tabStop = true;
        l->create();
        return l;
    }
    void start(const std::shared_ptr<MyComboBox>& c) {
        QApplication::setActiveWindow(dlg->widget());
        SetAppFocus(c);
        processAppEvents();
    }
    void key(Qt::Key k) {
        QTest::keyClick(SetAppFocus()->widget(), k);
        processAppEvents();
    }
    void type(const char* text) {
        QTest::keyClicks(SetAppFocus()->widget(), text);
        processAppEvents();
    }
    int sel(const std::shared_ptr<MyComboBox>& c) const {
        const Value v = c->editBuffer();
        return v.array().empty() ? 0 : int(v.array().front().number());
    }

    std::shared_ptr<XbpDialog> dlg;
    std::vector<std::shared_ptr<MyComboBox>> combos;
};

} // namespace

TEST_F(MyComboBoxTest, WidthFitsTheBufferAndTheEntryLevelCanBeGiven) {
    auto a = combo(3, 10);
    EXPECT_EQ(a->currentSize(), (Size{70 + 18 + 8, 80})); // ten Ws, the button, 8
    auto b = make<MyComboBox>(dlg->drawingArea(), nullptr, Point{10, 50}, Size{150, 120});
    b->type = 1; // measured with the button all the same
    b->bufferLength = 3;
    b->yPosSle = 200;
    b->create();
    EXPECT_EQ(b->currentSize().w, 21 + 18 + 8);
    EXPECT_EQ(b->currentPos().y, 200 - (120 - 21));
    EXPECT_EQ(b->currentSlePos().y, 200);
}

TEST_F(MyComboBoxTest, CreateWritesWhereItPutTheComboIntoTheCallersVariables) {
    // Entry part 21 high: yPosSle 200 puts a combo 120 high at 200 - 99.
    struct Case {
        bool caption;
        std::optional<double> yPosSle;
        Point after;
    } cases[] = {{true, std::nullopt, {165, 50}},
                 {false, std::nullopt, {100, 50}},
                 {false, 200.0, {100, 101}},
                 {true, 200.0, {165, 101}}};
    for (const auto& c : cases) {
        auto a = make<MyComboBox>();
        a->bufferLength = 10;
        a->yPosSle = c.yPosSle;
        if (c.caption) {
            a->caption = "Provincia";
            a->dimCaption = Size{60, 20};
        }
        Point pos{100, 50};
        Size size{0, 120};
        a->create(dlg->drawingArea(), nullptr, pos, size);
        EXPECT_EQ(pos, c.after) << c.caption;
        EXPECT_EQ(size, (Size{10000, 120}));
        EXPECT_EQ(a->currentPos(), c.after);
        EXPECT_EQ(a->currentSize(), (Size{70 + 18 + 8, 120}));
        a->destroy();
    }
}

TEST_F(MyComboBoxTest, AValidateGivenAfterCreateIsKeptOnceRefreshed) {
    auto a = combo(3, 10);
    plainNeighbour(120); // next in the tab order (a combo box would be let go)
    int asked = 0;
    a->validate = Value(Block([&](const std::vector<Value>&) {
        ++asked;
        return Value(false);
    }));
    a->refresh_SaveValidate();
    EXPECT_TRUE(a->save_validate() == a->validate);
    start(a); // entering puts back the block refresh_SaveValidate kept
    key(Qt::Key_Tab);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(SetAppFocus(), a); // refused
    EXPECT_EQ(a->graDimBuffer(), (Size{70, 13}));
    a->pointer = Value(3.0);
    a->destroy();
    EXPECT_TRUE(a->pointer.isNil());
}

TEST_F(MyComboBoxTest, CaptionLabelStandsLevelWithTheEntryPart) {
    auto a = make<MyComboBox>(dlg->drawingArea(), nullptr, Point{100, 50}, Size{0, 120});
    a->bufferLength = 10;
    a->caption = "Provincia";
    a->dimCaption = Size{60, 20};
    a->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, false);
    ASSERT_TRUE(a->xbpCaption);
    const double entryH = a->sleSize().h;
    EXPECT_EQ(a->currentPos(), (Point{165, 50}));
    EXPECT_EQ(a->currentSize(), (Size{70 + 18 + 8, 120}));
    EXPECT_EQ(a->currentSlePos().y, 50 + a->listBoxSize().h - 2);
    EXPECT_EQ(a->xbpCaption->currentPos(), (Point{100, a->currentSlePos().y}));
    EXPECT_EQ(a->xbpCaption->currentSize(), (Size{60, entryH - 4}));
    EXPECT_EQ(*a->dimCaption, (Size{60, entryH - 4}));
    // Created hidden: both wait for show(), and hide together.
    EXPECT_FALSE(a->xbpCaption->isVisible());
    EXPECT_TRUE(a->show());
    EXPECT_TRUE(a->xbpCaption->isVisible());
    EXPECT_TRUE(a->setPos({200, 10}));
    EXPECT_EQ(a->xbpCaption->currentPos(), (Point{135, a->currentSlePos().y}));
    EXPECT_TRUE(a->setCaption("Regione"));
    EXPECT_EQ(a->caption, Value("Regione"));
    EXPECT_TRUE(a->hide());
    EXPECT_FALSE(a->xbpCaption->isVisible());
    EXPECT_EQ(a->endXbp(), (Point{200 + 96, 130}));
    a->destroy();
    EXPECT_FALSE(a->xbpCaption);

    auto bare = combo(3, 10); // no label: stays where it was put
    EXPECT_FALSE(bare->xbpCaption);
    EXPECT_FALSE(bare->setCaption("x"));
    EXPECT_EQ(bare->currentPos().x, 10);
}

TEST_F(MyComboBoxTest, SelectionLinkReadsAndWritesTheVariable) {
    auto a = combo(3, 10);
    auto var = makeVar(Value("MI"));
    a->arDataLink = Value(Block([var](const std::vector<Value>& args) {
        return VARBLOCKCOMBOBOX(var, args.at(0), args.size() > 1 ? args[1] : Value());
    }));
    a->setData();
    EXPECT_EQ(sel(a), 2);
    EXPECT_EQ(a->sleText(), "Milano");
    start(a);
    QTest::keyClick(a->entry(), Qt::Key_Right); // Right steps the closed list down
    processAppEvents();
    EXPECT_EQ(sel(a), 3);
    a->getData();
    EXPECT_TRUE(var->isNil()); // Napoli has no value
    a->setData(Value(Array{1.0}));
    a->getData();
    EXPECT_EQ(*var, Value("RM"));
    EXPECT_EQ(a->gettingNoDataLink(), Value("RM"));
    EXPECT_EQ(a->valueListItem(9).array().at(0), Value(""));
}

TEST_F(MyComboBoxTest, SettingWithoutALinkSelectsTheRowOfTheValue) {
    auto a = combo(3, 10);
    auto b = combo(3, 120);
    start(a);
    struct Case {
        Value value;
        int row;
        const char* shown;
    } cases[] = {{Value("MI"), 2, "Milano"},
                 {Value("XX"), 0, ""},
                 {Value(), 0, ""},
                 {Value("RM"), 1, "Roma"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(a->settingNoDataLink(c.value).isNil());
        EXPECT_EQ(sel(a), c.row);
        EXPECT_EQ(a->sleText(), c.shown);
    }
    key(Qt::Key_Return); // Enter leaves with the row set
    EXPECT_EQ(SetAppFocus(), b);
    EXPECT_EQ(a->gettingNoDataLink(), Value("RM"));
}

TEST_F(MyComboBoxTest, GettingWithoutRowsOfItsOwnAnswersTheText) {
    // Rows added one by one: no arListItem, so a selection answers its text.
    auto a = make<MyComboBox>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{150, 80});
    a->type = 2;
    a->create();
    a->addItem("Roma");
    a->addItem("Milano");
    start(a);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(sel(a), 2);
    EXPECT_EQ(a->gettingNoDataLink(), Value("Milano"));
    a->destroy();
}

// The field moves with its list out of use (Left, Right, a first letter);
// the list then shows the field's row, the one a type 1 combo always shows
// and a dropped list opens on, and a step and Enter in it go on from there.
TEST_F(MyComboBoxTest, TheListShowsTheRowTheFieldMovedTo) {
    const struct {
        int type;
        Qt::Key key;
        int row; // from Milano
    } cases[] = {{1, Qt::Key_Right, 3}, {1, Qt::Key_Left, 1},  {2, Qt::Key_Right, 3},
                 {2, Qt::Key_Left, 1},  {3, Qt::Key_Right, 3}, {3, Qt::Key_Left, 1},
                 {3, Qt::Key_N, 3},     {3, Qt::Key_R, 1}};
    const Qt::Key openers[] = {Qt::Key_F4, Qt::Key_Down};
    for (const auto& c : cases) {
        for (const Qt::Key opener : openers) {
            if (c.type == 1 && opener != openers[0])
                continue; // its list is always shown
            SCOPED_TRACE(testing::Message()
                         << "type " << c.type << ", key " << c.key << ", opened by " << opener);
            auto a = combo(c.type, 10);
            a->fillListItem(
                Array{Array{"Roma"}, Array{"Milano"}, Array{"Napoli"}, Array{"Torino"}});
            int chosen = 0;
            a->setSlot(Cb::ItemSelected, Value(Block([&](const std::vector<Value>&) {
                           ++chosen;
                           return Value();
                       })));
            a->setData(Value(Array{2.0}));
            start(a);
            key(c.key);
            ASSERT_EQ(sel(a), c.row);
            if (c.type != 1) {
                if (opener == Qt::Key_F4)
                    key(Qt::Key_F4);
                else
                    QTest::keyClick(SetAppFocus()->widget(), Qt::Key_Down, Qt::AltModifier);
                processAppEvents();
                ASSERT_TRUE(a->listBoxFocus());
            }
            ASSERT_TRUE(a->list()->isVisible());
            EXPECT_EQ(a->list()->currentIndex().row() + 1, c.row);
            key(c.type == 1 ? Qt::Key_Right : Qt::Key_Down); // one row on in the list
            EXPECT_EQ(sel(a), c.row + 1);
            EXPECT_EQ(a->list()->currentIndex().row() + 1, c.row + 1);
            if (c.type != 1) {
                key(Qt::Key_Return);
                EXPECT_EQ(chosen, 1);
                EXPECT_EQ(sel(a), c.row + 1);
                EXPECT_EQ(a->sleText(), a->getItem(c.row + 1));
            }
            a->destroy();
        }
    }
}

TEST_F(MyComboBoxTest, EnterChoosesOnceInTheOpenListAndMovesOnWhenClosed) {
    auto a = combo(3, 10);
    auto b = combo(3, 120);
    int chosen = 0;
    a->setSlot(Cb::ItemSelected, Value(Block([&](const std::vector<Value>&) {
                   ++chosen;
                   return Value();
               })));
    start(a);
    key(Qt::Key_F4);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(sel(a), 2);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(a->listBoxFocus());
    EXPECT_EQ(SetAppFocus(), a);
    key(Qt::Key_Return); // closed: Enter moves on
    EXPECT_TRUE(a->swReturnKB);
    EXPECT_EQ(SetAppFocus(), b);
    EXPECT_EQ(chosen, 1);
}

TEST_F(MyComboBoxTest, LeavingChecksTheTextAgainstTheRows) {
    auto a = combo(2, 10);
    auto b = combo(2, 120);
    start(a);
    type("Mil");
    key(Qt::Key_Tab);
    EXPECT_EQ(SetAppFocus(), b);
    EXPECT_EQ(a->sleText(), "Mil"); // a row begins with it
    type("mil");
    key(Qt::Key_Tab);
    EXPECT_EQ(b->sleText(), ""); // case counts: cleared
    EXPECT_EQ(SetAppFocus(), a);

    a->arListItem = Value(); // rows never given: the text stays
    a->setSleText("");
    type("Torino");
    key(Qt::Key_Tab);
    EXPECT_EQ(a->sleText(), "Torino");
}

TEST_F(MyComboBoxTest, TheRowTheProgramReadsIsTheOneTheLeftTextShows) {
    auto a = make<MyComboBox>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{150, 80});
    a->type = 2;
    a->bufferLength = 20;
    a->create();
    combos.push_back(a);
    Array rows;
    for (int n = 1; n <= 100; ++n) {
        char text[16];
        std::snprintf(text, sizeof text, "Riga %06d", n);
        rows.emplace_back(Array{std::string(text), double(n)});
    }
    a->fillListItem(rows);
    auto b = plainNeighbour(10);
    struct Case {
        const char* typed;
        const char* shown; // after leaving
        int row;           // what getData answers
    } cases[] = {
        {"Riga 000050", "Riga 000050", 50}, {"zzz", "", 0},         {"Riga 00005", "Riga 00005", 0},
        {"Riga 000001", "Riga 000001", 1},  {"riga 000050", "", 0}, {"", "", 0}};
    for (const auto& c : cases) {
        a->setData(Value(Array{1.0}));
        start(a);
        a->setSleText("");
        type(c.typed);
        key(Qt::Key_Tab);
        ASSERT_EQ(SetAppFocus(), b) << c.typed;
        EXPECT_EQ(a->sleText(), c.shown) << c.typed;
        EXPECT_EQ(sel(a), c.row) << c.typed;
        EXPECT_EQ(rowOfSelection(a->getData()), c.row) << c.typed;
        EXPECT_EQ(a->gettingNoDataLink(),
                  c.row ? Value(double(c.row)) : Value(std::string(c.shown)))
            << c.typed;
    }
    // Rows longer than the entry: the row chosen stays while its text is
    // left as the entry shows it.
    a->bufferLength = 6;
    a->configure();
    a->setData(Value(Array{50.0}));
    start(a);
    EXPECT_EQ(a->sleText(), "Riga 0");
    key(Qt::Key_Tab);
    EXPECT_EQ(sel(a), 50);
}

// The entry side is one line: a paste keeps the clipboard's first line, as in
// the entry field, and no more than the buffer holds.
TEST_F(MyComboBoxTest, APasteKeepsTheFirstLineThatFits) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int bufferLength;
        const char* shown;
    } cases[] = {{Qt::Key_V, Qt::ControlModifier, 20, "12\t34"},
                 {Qt::Key_Insert, Qt::ShiftModifier, 20, "12\t34"},
                 {Qt::Key_V, Qt::ControlModifier, 3, "12\t"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        auto a = make<MyComboBox>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{150, 80});
        a->type = 2;
        a->bufferLength = c.bufferLength;
        a->create();
        start(a);
        setClipboardText("12\t34\n56\r\n78");
        QTest::keyClick(a->entry(), c.key, c.mods);
        processAppEvents();
        EXPECT_EQ(a->sleText(), c.shown);
        SetAppFocus(nullptr);
        a->destroy();
    }
}

TEST_F(MyComboBoxTest, OnlyInListSelectsTheTypedRowOrRefusesTheExit) {
    auto a = combo(2, 10);
    auto list = plainNeighbour(10);
    auto b = combo(2, 120);
    a->onlyInList = true;
    start(a);
    type("Rom");
    key(Qt::Key_Tab);
    EXPECT_EQ(SetAppFocus(), a); // only the beginning of a row: refused
    EXPECT_EQ(sel(a), 0);
    SetAppFocus(b); // to another combo box: let go, nothing selected
    EXPECT_EQ(SetAppFocus(), b);
    SetAppFocus(a);
    a->setSleText("");
    type("ROMA");
    SetAppFocus(list);
    EXPECT_EQ(SetAppFocus(), a); // case counts in the text check: cleared, then refused
    a->setSleText("");
    type("Roma");
    key(Qt::Key_Tab);
    EXPECT_EQ(SetAppFocus(), list);
    EXPECT_EQ(sel(a), 1);
}

TEST_F(MyComboBoxTest, CannotBeLeftEmptyUnlessTheFocusWentNowhere) {
    auto a = combo(3, 10);
    auto b = plainNeighbour(10);
    a->canEmpty = false;
    int kills = 0;
    a->killBlock = Value(Block([&](const std::vector<Value>&) {
        ++kills;
        return Value();
    }));
    start(a);
    key(Qt::Key_Tab);
    EXPECT_EQ(SetAppFocus(), a);
    EXPECT_EQ(kills, 1);  // at every exit, refused ones too
    SetAppFocus(nullptr); // focus gone to another window: taken back, no failure
    EXPECT_EQ(SetAppFocus(), a);
    key(Qt::Key_Right);
    key(Qt::Key_Tab);
    EXPECT_EQ(SetAppFocus(), b);
}

TEST_F(MyComboBoxTest, EachVisitRunsTheHooksAndTheColoursFollowTheFocus) {
    auto a = combo(2, 10);
    auto b = plainNeighbour(10);
    const PresParams own = a->presParam();
    std::vector<std::string> log;
    auto note = [&](const char* what) {
        return Value(Block([&log, what](const std::vector<Value>&) {
            log.emplace_back(what);
            return Value(true);
        }));
    };
    bool enter = true;
    a->preBlock = Value(Block([&](const std::vector<Value>&) {
        log.emplace_back("pre");
        return Value(enter);
    }));
    a->postSetFocus = note("postSet");
    a->killBlock = note("kill");
    a->postKillFocus = note("postKill");
    // Replaced after create without refresh_SaveValidate: the saved one (none)
    // is back at the next entry, so leaving is not refused.
    a->validate = Value(Block([](const std::vector<Value>&) { return Value(false); }));

    start(a);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "postSet"}));
    EXPECT_EQ(a->presParam(), presParamFocus());
    type("Mil");
    key(Qt::Key_Tab);
    EXPECT_EQ(SetAppFocus(), b);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "postSet", "kill", "postKill"}));
    EXPECT_EQ(a->presParam(), own);
    EXPECT_EQ(a->querySleMarked(), (std::vector<int>{1, 1})); // the mark is cleared last

    // A false entry hook: the combo box is entered all the same, then the
    // posted Tab moves the focus on.
    log.clear();
    enter = false;
    SetAppFocus(a);
    EXPECT_EQ(a->presParam(), presParamFocus());
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), b);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "postSet", "kill", "postKill"}));

    // Disabled: the disabled colours in and out, and no hook runs.
    log.clear();
    a->disable();
    SetAppFocus(a);
    EXPECT_EQ(a->presParam(), presParamDisabled());
    SetAppFocus(b);
    EXPECT_EQ(a->presParam(), presParamDisabled());
    EXPECT_TRUE(log.empty());
}

TEST_F(MyComboBoxTest, ARefusedExitDropsThePendingEvents) {
    auto a = combo(3, 10);
    auto b = plainNeighbour(10);
    a->canEmpty = false;
    int pending = 0;
    SetAppEvent(KEY_F2, Value(Block([&](const std::vector<Value>&) {
                    ++pending;
                    return Value();
                })));
    start(a);
    PostAppEvent(EVENT_KEYBOARD, KEY_F2); // waiting when the operator leaves
    SetAppFocus(b);
    EXPECT_EQ(SetAppFocus(), a);
    processAppEvents();
    EXPECT_EQ(pending, 0);
    SetAppEvent(KEY_F2, Value());
}

TEST_F(MyComboBoxTest, ABoxItsOwnRefusingValidateDestroysLetsTheFocusGo) {
    auto a = combo(3, 10, false);
    a->validate = Value(Block([weak = std::weak_ptr<MyComboBox>(a)](const std::vector<Value>&) {
        weak.lock()->destroy();
        return Value(false);
    }));
    a->create();
    auto b = plainNeighbour(10);
    b->addItem("Uno");
    b->addItem("Due");
    start(a);
    key(Qt::Key_Tab);
    EXPECT_EQ(a->status(), 0);
    EXPECT_EQ(SetAppFocus(), b);
    key(Qt::Key_Down); // the list that has the focus now takes the key
    EXPECT_FALSE(b->editBuffer().array().empty());
}

TEST_F(MyComboBoxTest, DisabledComboLetsTabThroughAndIgnoresTheRest) {
    auto a = combo(3, 10);
    auto b = combo(3, 120);
    start(a);
    key(Qt::Key_F4);
    ASSERT_TRUE(a->listBoxFocus());
    a->disable();
    EXPECT_FALSE(a->listBoxFocus()); // disabling closes the open list
    key(Qt::Key_M);
    key(Qt::Key_Right);
    EXPECT_EQ(sel(a), 0);
    key(Qt::Key_Tab);
    EXPECT_EQ(SetAppFocus(), b);
    key(Qt::Key_Backtab);
    EXPECT_EQ(SetAppFocus(), b); // disabled: no tab stop on the way back
}

TEST_F(MyComboBoxTest, DestroyBeforeCreateIsHarmless) {
    auto a = combo(3, 10, false);
    a->destroy();
    a->destroy();
    EXPECT_EQ(a->status(), 0);
    EXPECT_EQ(a->valueListItem().array().at(0), Value(""));
}
