#pragma once
// A browse over a work area: pointerChanal names it (an alias or an area
// number); positions on the fixed scale 1..100. Hidden unless created
// visible.

#include "controls/browse/MyBrowse.h"

namespace controls {

class DbBrowse : public MyBrowse {
    RT_PART_CLASS(DbBrowse, MyBrowse)

public:
    rt::Value pointerChanal;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;
};

} // namespace controls
