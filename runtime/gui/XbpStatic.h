#pragma once
// The static part: a text, a group box, an icon, a bitmap or a self-drawn
// surface according to `type`.

#include "runtime/gui/XbpIWindow.h"

namespace rt {

inline constexpr int STATIC_TEXT = 1;       // caption text
inline constexpr int STATIC_GROUPBOX = 2;   // frame with the caption as title
inline constexpr int STATIC_ICON = 3;       // caption = icon resource id
inline constexpr int STATIC_BITMAP = 5;     // caption = bitmap resource id, file or bitmap object
inline constexpr int STATIC_RAISEDBOX = 12; // a raised one-pixel frame; the inside is the program's
inline constexpr int STATIC_RECESSEDBOX =
    13; // a sunken one-pixel frame; the inside is the program's

inline constexpr int STATIC_TEXT_LEFT = 0;
inline constexpr int STATIC_TEXT_CENTER = 1;
inline constexpr int STATIC_TEXT_RIGHT = 2;

class XbpStatic : public XbpIWindow {
    RT_PART_CLASS(XbpStatic, XbpIWindow)

public:
    // Members read at create and afterwards. `caption` is a text or a number
    // (resource id); in a text "&&" shows one "&" and a single "&" marks the
    // next character (not shown).
    int type = STATIC_TEXT;
    // Text options: the horizontal alignment of a text static's caption
    // (STATIC_TEXT_LEFT 0, _CENTER 1, _RIGHT 2); the text is centred
    // vertically whatever the other flags say.
    int options = 0;
    bool autoSize = false; // create sizes a text static to its caption
    Value caption;

    // Stores the caption and shows it (also before create): on a visible
    // static the screen is updated at once (window-system events handled,
    // never user input). Answers true on a created part, false otherwise
    // (the value is stored in both cases).
    virtual bool setCaption(const Value& caption);
    // As setCaption, but a text is shown as given, every "&" as it stands:
    // a text that is not a caption (the static's value, a tooltip's text)
    // marks no key. It stays so until the next setCaption.
    bool setPlainCaption(const Value& caption);

    // The text the static shows for its caption.
    std::string shownText() const;
    // The text shown for a caption: "&&" -> "&", a lone "&" dropped.
    static std::string displayText(const std::string& caption);

protected:
    void afterCreate() override;
    void paintBackground() override;
    void drawNative(QPainter& painter, int w, int h) override;

private:
    bool showCaption(const Value& caption, bool plain);

    bool plain_ = false; // the caption is shown as given
};

} // namespace rt
