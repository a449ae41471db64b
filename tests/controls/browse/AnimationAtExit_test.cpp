// A program that ends while an animation plays, started without
// runGuiProgram: the animation's worker has stopped before the program's
// static objects are destroyed, so it never reads one that is gone (the drive
// map it resolves each frame's file through, the event queue it posts to).

#include "controls/browse/XbpAnimate.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using namespace controls;

namespace {

// Made after the worker started, so destroyed before every static object
// made earlier: the worker must be gone by then.
struct WorkerWatch {
    std::shared_ptr<XbpAnimate> anim;
    ~WorkerWatch() {
        if (anim->isRunning()) {
            std::fputs("the animation's worker still runs while static objects go\n", stderr);
            std::_Exit(3);
        }
    }
};

class AnimationAtExit : public ::testing::Test {
protected:
    void SetUp() override {
        savedStyle_ = GTEST_FLAG_GET(death_test_style);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        GTEST_FLAG_SET(death_test_style, savedStyle_);
        std::filesystem::remove_all(dir_);
    }
    std::string image(const char* name) {
        const auto p = dir_ / name;
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        img.save(QString::fromStdString(p.string()));
        return p.string();
    }
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("anim-exit-" + std::to_string(::getpid()));
    std::string savedStyle_;
};

TEST_F(AnimationAtExit, WorkerStopsBeforeStaticObjectsGo) {
    EXPECT_EXIT(
        {
            rt::ensureGuiApplication();
            auto anim = std::make_shared<XbpAnimate>();
            anim->init();
            std::vector<std::string> files;
            for (const char* name : {"a.png", "b.png"})
                files.push_back(image(name));
            anim->setFiles(files);
            anim->setDelay(1);
            anim->create(rt::AppDesktop(), nullptr, rt::Point{10, 10}, rt::Size{4, 4},
                         rt::PresParams{}, true);
            anim->run();
            static const WorkerWatch watch{anim};
            std::exit(0); // returning from main ends the same way
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
