// The drawing primitives: boxes, text and images.
#include "runtime/gui/PresSpaceImpl.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/TextMetrics.h"

#include <QPainter>

#include <cmath>

namespace rt {

bool GraBox(const PresSpaceRef& ps, const Point& from, const Point& to, int fill) {
    if (!ps)
        return false;
    auto& im = ps->impl();
    if (recordingSegment(*ps) &&
        intoSegment(ps, withAttrs(ps, [from, to, fill](const PresSpaceRef& p) {
                        GraBox(p, from, to, fill);
                    })))
        return true;
    if (im.inPath) {
        im.path.push_back(Rect{std::min(from.x, to.x), std::min(from.y, to.y),
                               std::max(from.x, to.x), std::max(from.y, to.y)});
        GraPrimitive g;
        g.kind = GraPrimitive::Kind::Box;
        g.p1 = from;
        g.p2 = to;
        g.fill = fill;
        g.inPath = true;
        record(ps, std::move(g));
        return true;
    }
    if (!im.areaValid) {
        im.areaNumber = areaColor(*ps);
        im.areaRgb = toQRgb(im.areaNumber, qRgb(255, 255, 255));
        im.areaValid = im.locked != nullptr; // unlocked: the colours may change any time
    }
    const double fillColor = im.areaNumber;
    const QRgb fillRgb = im.areaRgb;
    if (im.recording) {
        GraPrimitive g;
        g.kind = GraPrimitive::Kind::Box;
        g.p1 = from;
        g.p2 = to;
        g.fill = fill;
        g.color = (fill == GRA_OUTLINE) ? lineColor(*ps) : fillColor;
        im.recorded.push_back(std::move(g));
    }
    Surface* s = im.surface();
    if (!s)
        return true;
    const Surface::PixRect r = pixRect(from, to);
    if (fill == GRA_FILL || fill == GRA_OUTLINEFILL)
        s->fillRect(r, fillRgb);
    if (fill == GRA_OUTLINE || fill == GRA_OUTLINEFILL) {
        const QRgb c = toQRgb(lineColor(*ps), qRgb(0, 0, 0));
        s->fillRect({r.x1, r.y1, r.x2, r.y1}, c);
        s->fillRect({r.x1, r.y2, r.x2, r.y2}, c);
        s->fillRect({r.x1, r.y1, r.x1, r.y2}, c);
        s->fillRect({r.x2, r.y1, r.x2, r.y2}, c);
    }
    im.present(*s);
    return true;
}

bool GraStringAt(const PresSpaceRef& ps, const Point& at, const std::string& text) {
    if (!ps)
        return false;
    auto& im = ps->impl();
    if (recordingSegment(*ps) && intoSegment(ps, withAttrs(ps, [at, text](const PresSpaceRef& p) {
                                                 GraStringAt(p, at, text);
                                             })))
        return true;
    const double color = lineColor(*ps);
    GraPrimitive g;
    g.kind = GraPrimitive::Kind::String;
    g.p1 = at;
    g.text = text;
    g.color = color;
    record(ps, std::move(g));
    Surface* s = im.surface();
    if (!s)
        return true;
    bool vertical = false;
    if (im.string[5].isArray() && im.string[5].array().size() >= 2) {
        const Array& d = im.string[5].array();
        vertical = d[0].number() == 0 && d[1].number() > 0;
    }
    const bool centreH = im.string[8].isNumber() && im.string[8].number() == 6;
    const bool centreV = im.string[9].isNumber() && im.string[9].number() == -1.0;
    const Font font = ps->currentFont();
    const Size ext = textMetrics().textSize(font, text);
    const double desc = textMetrics().descent(font);
    const int h = s->height();
    const QColor qc = toQColor(color).isValid() ? toQColor(color) : QColor(Qt::black);
    s->draw([=](QPainter& p) {
        p.setFont(toQFont(font));
        p.setPen(qc);
        p.translate(at.x, h - at.y);
        if (vertical)
            p.rotate(-90);
        double dx = centreH ? -ext.w / 2 : 0;
        double dy = centreV ? (ext.h / 2 - desc) : 0;
        p.drawText(QPointF(dx, dy), QString::fromStdString(text));
    });
    im.present(*s);
    return true;
}

std::vector<Point> GraQueryTextBox(const PresSpaceRef& ps, const std::string& text) {
    const Font f = ps ? ps->currentFont() : defaultFont();
    const Size ext = textMetrics().textSize(f, text);
    const double d = textMetrics().descent(f);
    const double top = ext.h - d;
    return {{0, top}, {0, -d}, {ext.w, top}, {ext.w, -d}, {ext.w, 0}};
}

bool graDrawImage(const PresSpaceRef& ps, const QImage& image, const Rect& target,
                  const Rect& source) {
    if (!ps)
        return false;
    if (recordingSegment(*ps) &&
        intoSegment(ps, withAttrs(ps, [image, target, source](const PresSpaceRef& p) {
                        graDrawImage(p, image, target, source);
                    })))
        return true;
    GraPrimitive g;
    g.kind = GraPrimitive::Kind::Bitmap;
    g.p1 = {target.x1, target.y1};
    g.p2 = {target.x2, target.y2};
    g.source = source;
    record(ps, std::move(g));
    Surface* s = ps->impl().surface();
    if (!s)
        return true;
    const int h = s->height();
    const QRectF dst(std::min(target.x1, target.x2), h - std::max(target.y1, target.y2) - 1,
                     std::abs(target.x2 - target.x1) + 1, std::abs(target.y2 - target.y1) + 1);
    const double ih = image.height();
    const QRectF src(std::min(source.x1, source.x2), ih - std::max(source.y1, source.y2),
                     std::abs(source.x2 - source.x1), std::abs(source.y2 - source.y1));
    s->draw([image, dst, src](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(dst, image, src);
    });
    ps->impl().present(*s);
    return true;
}

} // namespace rt
