#include "controls/browse/XbpAnimate.h"

#include "runtime/core/Settings.h"
#include "runtime/files/DriveMap.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Resources.h"

#include <QPainter>

using namespace rt;

namespace controls {

namespace {

ObjectRef tooltip() {
    const Value t = publics().get("p_XbpTooltip");
    return t.isObject() ? t.as<Object>() : nullptr;
}

QImage loadImage(const std::string& file) {
    const ResolvedPath r = DriveMap::instance().resolve(file);
    return r ? QImage(QString::fromStdString(r.host.string())) : QImage();
}

} // namespace

XbpAnimate::XbpAnimate() {
    makePlayer(std::make_shared<ClockPause>());
}

XbpAnimate::~XbpAnimate() {
    player_->destroy();
}

void XbpAnimate::makePlayer(std::shared_ptr<Pause> pause) {
    player_ = std::make_unique<AnimationPlayer>([this](const std::string& f) { publish(f); },
                                                std::move(pause));
}

void XbpAnimate::setPause(std::shared_ptr<Pause> pause) {
    if (player_->active())
        return;
    const auto files = player_->files();
    const int delay = player_->delay();
    player_->destroy();
    makePlayer(std::move(pause));
    player_->setFiles(files);
    player_->setDelay(delay);
}

void XbpAnimate::init(PartRef parent, PartRef owner, std::optional<Point> pos,
                      std::optional<Size> size, std::optional<PresParams> pp,
                      std::optional<bool> visible) {
    XbpStatic::init(parent, owner, pos, size, pp, visible);
    bitMap_ = std::make_shared<XbpBitmap>();
    caption = Value(bitMap_);
    type = STATIC_BITMAP;
    activateBlock = Value();
}

void XbpAnimate::create(PartRef parent, PartRef owner, std::optional<Point> pos,
                        std::optional<Size> size, std::optional<PresParams> pp,
                        std::optional<bool> visible) {
    if (!bitMap_)
        init();
    weakSelf_ = std::static_pointer_cast<XbpAnimate>(self());
    const auto list = files();
    if (!list.empty() && bitMap_->loadFile(list.front())) {
        size = Size{double(bitMap_->xSize()), double(bitMap_->ySize())};
        publish(list.front());
    }
    setTrackPointer(true);
    XbpStatic::create(parent, owner, pos, size, pp, visible);
}

void XbpAnimate::destroy() {
    player_->destroy(); // the worker has ended before the part goes
    if (bitMap_)
        bitMap_->destroy();
    bitMap_.reset();
    activateBlock = Value();
    XbpStatic::destroy();
}

void XbpAnimate::run() {
    if (isCreated())
        player_->run();
}

void XbpAnimate::stop() {
    player_->stop();
}

bool XbpAnimate::disable() {
    return player_->disable();
}

bool XbpAnimate::enable() {
    return player_->enable();
}

bool XbpAnimate::isEnabled() const {
    return player_->isEnabled();
}

void XbpAnimate::refreshFile(const std::string& file) {
    publish(file);
}

void XbpAnimate::showFirstFile() {
    player_->showFirstFile();
}

std::string XbpAnimate::shownFile() const {
    std::lock_guard lock(frame_->m);
    return frame_->file;
}

void XbpAnimate::publish(const std::string& file) {
    QImage image = loadImage(file);
    {
        std::lock_guard lock(frame_->m);
        frame_->image = std::move(image);
        frame_->file = file;
    }
    // One notice waiting is enough: it shows the newest frame when handled.
    // A notice that was thrown away with the queue is simply given again.
    // The worker runs only while the part is created, so its parent holds it
    // and this reference is never the last one.
    if (const auto me = weakSelf_.lock())
        PostAppEventOnce(EVENT_ANIMATE_FRAME, me);
}

void XbpAnimate::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    if (nEvent != EVENT_ANIMATE_FRAME) {
        XbpStatic::handleEvent(nEvent, mp1, mp2);
        return;
    }
    invalidateRect();
}

void XbpAnimate::drawNative(QPainter& painter, int w, int h) {
    std::lock_guard lock(frame_->m);
    if (!frame_->image.isNull())
        painter.drawImage(QRect(0, 0, w, h), frame_->image);
}

void XbpAnimate::lbUp(const Point&) {
    if (isEnabled() && activateBlock.isBlock()) {
        setPointer(Value(), CURSOR_BUSY, 1);
        Value action = activateBlock;
        action.eval({Value(self())});
    }
}

void XbpAnimate::enter(const Point& pos) {
    const ObjectRef tip = tooltip();
    if (isEnabled() && tip && !tooltipText.isNil())
        tip->send("setTooltipText", {Value(self()), toValue(pos)});
    if (isRunning())
        setPointer(Value(), CURSOR_PROGRAM, 1);
}

void XbpAnimate::leave() {
    const ObjectRef tip = tooltip();
    if (isEnabled() && tip)
        tip->send("hide", {});
    if (isRunning())
        setPointer(Value(), CURSOR_ARROW, 1);
}

} // namespace controls
