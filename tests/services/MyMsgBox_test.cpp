#include "services/MyMsgBox.h"
#include "tests/support/Application.h"

#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/Operator.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/platform/SoundRecording.h"
#include "tests/support/Installers.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace services;

namespace {

namespace fs = std::filesystem;

// A sound backend that also runs a probe at each beep, to look at the state
// of the application while MY_MSGBOX prepares its box.
class ProbingSound : public rt::SoundRecording {
public:
    std::function<void()> probe;
    bool messageBeep(unsigned type) override {
        if (probe) {
            probe();
        }
        return SoundRecording::messageBeep(type);
    }
};

// A part that answers stopCount, as a counting spin button does.
class CountingPart : public rt::XbpIWindow {
public:
    int stops = 0;
    bool hasMethod(const std::string& method) const override { return method == "stopCount"; }
    rt::Value send(const std::string& method, const std::vector<rt::Value>& args) override {
        if (method == "stopCount") {
            ++stops;
            return {};
        }
        return XbpIWindow::send(method, args);
    }
};

class MyMsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::application();
        dir_ = fs::temp_directory_path() /
               ("vault-msgbox-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setenv("VAULT_REGISTRY", (dir_ / "registry.reg").c_str(), 1);
        setenv("VAULT_TRANSCRIPT", (dir_ / "boxes.jsonl").c_str(), 1);
        answers({});
        rt::publics().clear();
        rt::SetAppFocus(nullptr);
        rt::SetAppWindow(nullptr);
    }
    void TearDown() override {
        rt::SetAppFocus(nullptr);
        rt::SetAppWindow(nullptr);
        rt::publics().clear();
        if (dialog_) {
            dialog_->destroy();
        }
        rt::Operator::instance().setPerson({});
        unsetenv("VAULT_OPERATOR");
        unsetenv("VAULT_TRANSCRIPT");
        setenv("VAULT_REGISTRY", "/nonexistent/registry.reg", 1);
        rt::Operator::instance().reload();
        fs::remove_all(dir_);
    }

    void answers(const std::vector<std::string>& words) {
        std::ofstream out(dir_ / "answers.txt", std::ios::trunc);
        for (const auto& w : words) {
            out << w << "\n";
        }
        out.close();
        setenv("VAULT_OPERATOR", (dir_ / "answers.txt").c_str(), 1);
        rt::Operator::instance().reload();
    }

    void registry(const std::string& body) {
        std::ofstream out(dir_ / "registry.reg", std::ios::trunc);
        out << "Windows Registry Editor Version 5.00\n\n" << body;
    }

    std::vector<QJsonObject> boxes() const {
        std::vector<QJsonObject> result;
        std::ifstream in(dir_ / "boxes.jsonl");
        for (std::string line; std::getline(in, line);) {
            result.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        }
        return result;
    }

    // The main window of the programs: a created dialog, the application
    // window, declared as p_MainWindow.
    std::shared_ptr<rt::XbpDialog> mainWindow() {
        dialog_ =
            rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{100, 100}, rt::Size{750, 160});
        dialog_->create();
        rt::SetAppWindow(dialog_);
        rt::publics().declare("p_MainWindow", rt::Value(dialog_));
        return dialog_;
    }

    fs::path dir_;
    testutil::SoundScope<ProbingSound> sound_;
    std::shared_ptr<rt::XbpDialog> dialog_;
};

TEST_F(MyMsgBoxTest, LineBreaksTitlesAndAnswer) {
    const struct {
        const char* text;
        std::optional<std::string> title;
        int buttons;
        int style;
        const char* answer;
        const char* shown;
        const char* shownTitle;
        int code;
    } cases[] = {
        {"A||B", std::nullopt, 4, 64, "no", "A\n\nB", "Avviso di Vessimo per Windows", 7},
        {"A|B", std::string(), 4, 16, "yes", "A\nB", "", 6},
        {"ATTENZIONE!|Disco pieno.", std::string("Copie"), 0, 16, "ok", "ATTENZIONE!\nDisco pieno.",
         "Copie", 1},
        {"senza interruzioni", std::nullopt, 5, 48, "retry", "senza interruzioni",
         "Avviso di Vessimo per Windows", 4},
    };
    std::vector<std::string> words;
    for (const auto& c : cases) {
        words.push_back(c.answer);
    }
    answers(words);
    mainWindow();
    for (const auto& c : cases) {
        EXPECT_EQ(MY_MSGBOX(c.text, c.buttons, c.style, 0, c.title), c.code) << c.text;
    }
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]["text"].toString().toStdString(), cases[i].shown);
        EXPECT_EQ(shown[i]["title"].toString().toStdString(), cases[i].shownTitle);
        EXPECT_EQ(shown[i]["buttons"].toInt(), cases[i].buttons);
        EXPECT_EQ(shown[i]["style"].toInt(), cases[i].style);
        EXPECT_EQ(shown[i]["default"].toInt(), 0);
    }
}

TEST_F(MyMsgBoxTest, BeepChosenByEventSoundAndDeviceCount) {
    const char* kSchemes = "[HKEY_CURRENT_USER\\AppEvents\\Schemes\\Apps\\.Default\\";
    const struct {
        int style;
        std::string reg; // the event sounds configured
        unsigned devices;
        std::vector<unsigned> beeps;
    } cases[] = {
        {16, "", 1, {0}},
        {16, "", 0, {16}},
        {16, std::string(kSchemes) + "SystemHand\\.current]\n@=\"C:\\\\hand.wav\"\n", 1, {}},
        {16, std::string(kSchemes) + "SystemHand\\.current]\n@=\"\"\n", 1, {0}},
        {64, std::string(kSchemes) + "SystemHand\\.current]\n@=\"C:\\\\hand.wav\"\n", 1, {0}},
        {64, std::string(kSchemes) + "SystemAsterisk\\.current]\n@=\"a.wav\"\n", 1, {}},
        {32, std::string(kSchemes) + "SystemQuestion\\.current]\n@=\"q.wav\"\n", 1, {}},
        {48, std::string(kSchemes) + "SystemExclamation\\.current]\n@=\"e.wav\"\n", 0, {}},
        {0, std::string(kSchemes) + ".Default\\.current]\n@=\"d.wav\"\n", 1, {}},
        {0, std::string(kSchemes) + "SystemHand\\.current]\n@=\"h.wav\"\n", 1, {0}},
        {7, std::string(kSchemes) + ".Default\\.current]\n@=\"d.wav\"\n", 0, {}},
    };
    std::vector<std::string> words(std::size(cases), "ok");
    answers(words);
    for (const auto& c : cases) {
        registry(c.reg);
        sound_->devices = c.devices;
        sound_->beeps.clear();
        MY_MSGBOX("x", rt::MB_OK, c.style);
        EXPECT_EQ(sound_->beeps, c.beeps)
            << "style " << c.style << " devices " << c.devices << " registry " << c.reg;
        EXPECT_TRUE(sound_->plays.empty());
    }
}

TEST_F(MyMsgBoxTest, DialogDisabledDuringTheBoxThenDrawingAreaIsTheApplicationWindow) {
    answers({"ok", "ok"});
    const auto dialog = mainWindow();
    std::vector<bool> enabledAtBeep;
    sound_->probe = [&] { enabledAtBeep.push_back(dialog->isEnabled()); };

    MY_MSGBOX("first", rt::MB_OK, rt::MB_ICONINFORMATION);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(rt::AppWindow(), dialog->drawingArea());

    // Now the application window is the drawing area: the same dialog is
    // disabled, and the application window stays the drawing area.
    MY_MSGBOX("second", rt::MB_OK, rt::MB_ICONINFORMATION);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(rt::AppWindow(), dialog->drawingArea());
    EXPECT_EQ(enabledAtBeep, (std::vector<bool>{false, false}));
}

TEST_F(MyMsgBoxTest, DialogEnabledAgainWhenTheBoxFails) {
    answers({"ok"});
    const auto dialog = mainWindow();
    sound_->probe = [] { throw std::runtime_error("sound failed"); };
    EXPECT_THROW(MY_MSGBOX("x", rt::MB_OK, rt::MB_ICONERROR), std::runtime_error);
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(MyMsgBoxTest, StopCountSentOnceToAFocusedPartThatHasIt) {
    answers({"ok", "ok"});
    const auto dialog = mainWindow();
    auto spin =
        rt::make<CountingPart>(dialog->drawingArea(), nullptr, rt::Point{10, 10}, rt::Size{80, 20});
    spin->create();
    auto plain = rt::make<rt::XbpIWindow>(dialog->drawingArea(), nullptr, rt::Point{10, 40},
                                          rt::Size{80, 20});
    plain->create();

    rt::SetAppFocus(spin);
    MY_MSGBOX("spin", rt::MB_OK, rt::MB_ICONINFORMATION);
    EXPECT_EQ(spin->stops, 1);

    // A focused part without stopCount receives nothing (a send would raise
    // an error for the unknown method).
    rt::SetAppFocus(plain);
    EXPECT_EQ(MY_MSGBOX("plain", rt::MB_OK, rt::MB_ICONINFORMATION), rt::IDOK);
    EXPECT_EQ(spin->stops, 1);
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(MyMsgBoxTest, TheBoxBelongsToTheMainWindow) {
    unsetenv("VAULT_OPERATOR");
    rt::Operator::instance().reload();
    std::vector<QWidget*> owners;
    rt::Operator::instance().setPerson([&owners](QWidget* owner, const rt::BoxRequest&) {
        owners.push_back(owner);
        return rt::IDOK;
    });
    EXPECT_EQ(MY_MSGBOX("no main window"), rt::IDOK);
    const auto dialog = mainWindow();
    EXPECT_EQ(MY_MSGBOX("owned"), rt::IDOK);
    EXPECT_EQ(owners, (std::vector<QWidget*>{nullptr, dialog->widget()}));
}

TEST_F(MyMsgBoxTest, MissingMainWindowGivesAnOwnerlessBox) {
    answers({"yes", "no", "ok", "ok"});
    // Never declared, no application window.
    EXPECT_EQ(MY_MSGBOX("q", rt::MB_YESNO, rt::MB_ICONINFORMATION), rt::IDYES);
    // Declared NIL.
    rt::publics().declare("p_MainWindow");
    EXPECT_EQ(MY_MSGBOX("q", rt::MB_YESNO, rt::MB_ICONINFORMATION), rt::IDNO);
    // Destroyed after it was declared; the application window is the dead dialog.
    const auto dialog = mainWindow();
    dialog->destroy();
    EXPECT_EQ(MY_MSGBOX("q", rt::MB_OK, rt::MB_ICONERROR), rt::IDOK);
    // The application window is not a dialog: it is left as it is.
    auto part = rt::make<rt::XbpIWindow>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{10, 10});
    part->create();
    rt::SetAppWindow(part);
    EXPECT_EQ(MY_MSGBOX("q", rt::MB_OK, rt::MB_ICONERROR), rt::IDOK);
    EXPECT_EQ(rt::AppWindow(), part);
    EXPECT_TRUE(part->isEnabled());
    part->destroy();
    EXPECT_EQ(boxes().size(), 4u);
}

} // namespace
