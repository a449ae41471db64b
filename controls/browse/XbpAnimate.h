#pragma once
// A static that plays a cycle of bitmap files (type 5: its caption is the
// bitmap). The frames are loaded on the animation's worker thread and handed
// to the GUI thread as an event to the part; the worker runs only while the
// part is created, so the part's parent always holds it while a frame is
// posted, and destroy() ends the worker before the part goes.

#include "controls/browse/AnimationPlayer.h"
#include "runtime/gui/EventCodes.h"
#include "runtime/gui/XbpBitmap.h"
#include "runtime/gui/XbpStatic.h"

#include <QImage>

#include <memory>
#include <mutex>

namespace controls {

// A frame is waiting in the animation's frame slot (just below the
// applications' own event codes).
inline constexpr int EVENT_ANIMATE_FRAME = rt::EVENT_USER - 1;

class XbpAnimate : public rt::XbpStatic {
    RT_PART_CLASS(XbpAnimate, rt::XbpStatic)

public:
    XbpAnimate();
    ~XbpAnimate() override;

    // The action on a click (the member `activate`): a block gets the
    // animation; NIL: none.
    rt::Value activateBlock;

    // The files and the pause after each frame (hundredths; the member
    // `delay`), read by the worker before every frame.
    void setFiles(std::vector<std::string> files) { player_->setFiles(std::move(files)); }
    void addFile(const std::string& f) { player_->addFile(f); }
    std::vector<std::string> files() const { return player_->files(); }
    void setDelay(int hundredths) { player_->setDelay(hundredths); }
    int delay() const { return player_->delay(); }
    // Before the first run: the pause the worker sleeps in (tests).
    void setPause(std::shared_ptr<rt::Pause> pause);

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    // The size becomes the first file's; a first file that does not load
    // keeps the size given.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    void run(); // enabled and created only
    void stop();
    bool disable() override;
    bool enable() override;
    bool isEnabled() const override;
    bool isRunning() const { return player_->active(); }
    void refreshFile(const std::string& file);
    void showFirstFile();
    // The file of the frame shown (empty before any).
    std::string shownFile() const;
    std::shared_ptr<rt::XbpBitmap> bitMap() const { return bitMap_; }

    void lbUp(const rt::Point& pos) override;
    void enter(const rt::Point& pos) override;
    void leave() override;
    void handleEvent(int nEvent, const rt::Value& mp1 = {}, const rt::Value& mp2 = {}) override;

protected:
    void drawNative(QPainter& painter, int w, int h) override;

private:
    struct Frame {
        std::mutex m;
        QImage image;
        std::string file;
    };
    void publish(const std::string& file); // any thread
    void makePlayer(std::shared_ptr<rt::Pause> pause);

    std::shared_ptr<Frame> frame_ = std::make_shared<Frame>();
    std::shared_ptr<rt::XbpBitmap> bitMap_;
    std::weak_ptr<XbpAnimate> weakSelf_;
    std::unique_ptr<AnimationPlayer> player_;
};

} // namespace controls
