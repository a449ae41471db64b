#pragma once
// A font object: made from a compound name ("11.Arial", "8.Tahoma Bold") or
// from its attributes (a fractional point size allowed), selected into a
// presentation space through font(), and measured through the text metrics.

#include "runtime/core/Value.h"
#include "runtime/gui/Geometry.h"
#include "runtime/gui/PresParam.h"
#include "runtime/gui/PresSpace.h"

#include <optional>
#include <string>

namespace rt {

class XbpFont : public Object {
public:
    explicit XbpFont(PresSpaceRef ps = nullptr) : ps_(std::move(ps)) {}
    std::string className() const override { return "XbpFont"; }

    // Attributes read by create() without a name, filled in by create(name).
    double nominalPointSize = 0;
    std::string familyName;
    bool bold = false;
    bool italic = false;

    // From the compound name when given, else from the attributes. Answers
    // true; a size of 0 or less falls back to the default font's size.
    bool create(std::optional<std::string> compoundName = std::nullopt);
    void destroy();
    bool isCreated() const { return created_; }

    // The font as the presentation spaces and parts take it.
    Font font() const;
    std::string compoundName() const { return font().compoundName(); }
    PresSpaceRef presSpace() const { return ps_; }

    // Metrics of the created font (0 before create).
    double height() const; // line height
    Size textExtent(const std::string& text) const;

private:
    PresSpaceRef ps_;
    bool created_ = false;
};

using FontRef = std::shared_ptr<XbpFont>;

} // namespace rt
