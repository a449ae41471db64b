#pragma once
// The library's single-line entry field: the runtime's entry part with an
// optional caption label at its left, an enabled state of its own (a
// disabled field keeps the native part enabled: it still takes the focus and
// lets its text be walked through, marked and copied), colours that follow
// the focus, hooks around each visit of the focus, input filters and
// navigation keys, and the edit popup menu shared by the class and its
// subclasses.
//
// Hooks are blocks evaluated with the field as their only argument:
//   preBlock       on entry (a block, or an array whose blocks run in turn
//                  until one answers false); false posts a Tab, so the focus
//                  moves on to the next tab stop;
//   validate       when the focus passes to another part; false refuses the
//                  exit: the field dispatches the waiting events and takes
//                  the focus back;
//   killBlock      on a valid exit, at most once per visit;
//   postSetFocus / postKillFocus   after gaining / losing the focus (also
//                  after a refused exit);
//   onChangeBlock  after the first key of a visit that changed the text (a
//                  change left from an earlier visit does not count).
// None of them runs while the field is disabled.
//
// Points a subclass overrides (the time, date and number fields):
//   keyboard(key)   the whole key handling; a subclass does its own first and
//                   hands keys on to MyXbpSLE::keyboard. Steps that change the
//                   text must run only when canEditNow() is true.
//   filterKey(key)  the input filter (onlyNumber, allUpperCase,
//                   upperFirstChar) used by keyboard.
//   exitIsValid()   the validation at a focus loss (default: `validate`);
//                   evaluated once per exit, the result drives the refusal.
//   setData(value)  what the field shows for a value (and the data link's
//                   value without one); undo() what Esc and "Annulla" do.

#include "controls/entry/CaptionLabel.h"
#include "controls/entry/WithEditMenu.h"
#include "runtime/gui/XbpSLE.h"

#include <memory>
#include <optional>

namespace controls {

// The name the class family's edit popup menu is found by.
inline constexpr char kSleMenuClass[] = "MyXbpSLE";

class MyXbpSLE : public WithEditMenu<Captioned<rt::XbpSLE>, kSleMenuClass> {
    RT_PART_CLASS(MyXbpSLE, rt::XbpSLE)

public:
    // ---- members free for the application (never interpreted) --------------
    rt::Value disableInput = false;
    rt::Value hint = "";
    rt::Value pointer;
    rt::Value onlyAlfa = false;
    rt::Value myJollyVar;
    rt::Value memoryBuffer;

    // ---- input filters ---------------------------------------------------------
    bool upperFirstChar = false;
    bool allUpperCase = false;
    bool onlyNumber = false;

    // ---- hooks -------------------------------------------------------------------
    rt::Value preBlock;
    rt::Value postSetFocus;
    rt::Value postKillFocus;
    rt::Value onChangeBlock;
    rt::Value killBlock;
    bool doKillBlock = true;     // killBlock may still run in this visit
    bool selectBuffer = false;   // mark the whole text at every entry
    bool changePresParam = true; // switch colours as the focus comes and goes

    // The last key keyboard handled was Down, Enter or Tab (read-only).
    bool swReturnKB() const { return swReturnKB_; }
    // The validate block put back after a function-key block (read-only).
    const rt::Value& save_validate() const { return saveValidate_; }

    // ---- construction -------------------------------------------------------------
    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    // Visible unless `visible` is false. With a caption and dimCaption the
    // label is created at the position and the field 5 units right of it;
    // the field's position (currentPos()) tells the caller where it went.
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    // The same, and the caller's position becomes the field's: with a
    // caption label, pos.x moves right by the label's width + 5.
    void create(rt::PartRef parent, rt::PartRef owner, rt::Point& pos,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt);
    void destroy() override;

    // ---- focus -----------------------------------------------------------------
    void setInputFocus() override;
    void killInputFocus() override;

    // ---- enabled state (the library's own flag) ----------------------------------
    bool enable() override;
    bool disable() override;
    bool isEnabled() const override { return !swDisableObject; }
    // The parent's isEnabled() and then the grandparent's.
    bool isParentEnabled() const;

    // ---- value -------------------------------------------------------------------
    // NIL or no value: the data link's value.
    rt::Value setData(std::optional<rt::Value> value = std::nullopt) override;

    // ---- hooks -------------------------------------------------------------------
    bool valutatePreBlock();
    void refresh_SaveValidate() { saveValidate_ = validate; }
    // Dispatches the waiting events, then marks the whole buffer.
    virtual void setBufferSelect();

    // ---- keyboard ------------------------------------------------------------------
    void keyboard(int nKey) override;

protected:
    virtual int filterKey(int key);
    virtual bool exitIsValid();
    // Full key handling applies: enabled, focused, parent and grandparent
    // enabled. Text-changing steps of a subclass's keyboard run only then.
    bool canEditNow() const;

    bool doOnChange = false;
    rt::PresParams arPresParamNoFocus;
    bool swDisableObject = false;
    bool saveTabStop = true;

private:
    void runFunctionKey(int key);
    void changeTest();

    bool swReturnKB_ = false;
    rt::Value saveValidate_;
    unsigned long visitRevision_ = 0; // the text's revision when the visit began
};

} // namespace controls
