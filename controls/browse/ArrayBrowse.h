#pragma once
// A browse over the rows of an array: pointerArray = {rows, row}. Hidden
// unless created visible; its default presentation parameters apply only
// when none are given.

#include "controls/browse/MyBrowse.h"

namespace controls {

class ArrayBrowse : public MyBrowse {
    RT_PART_CLASS(ArrayBrowse, MyBrowse)

public:
    rt::Value pointerArray;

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
    long long skipArray(long long count);
};

} // namespace controls
