#pragma once
// Text metrics for layout tests: each character is 0.5 x points wide, a line
// is 1.25 x points high (a font without a size counts as 10 points).

#include "runtime/core/Text.h"
#include "runtime/gui/TextMetrics.h"
#include "tests/support/Installers.h"

#include <memory>

class ScalingMetrics : public rt::TextMetrics {
public:
    static constexpr double kDefaultPoints = 10;
    rt::Size textSize(const rt::Font& f, const std::string& text) const override {
        const double p = f.points > 0 ? f.points : kDefaultPoints;
        return {0.5 * p * static_cast<double>(rt::CharLen(text)), 1.25 * p};
    }
    double descent(const rt::Font& f) const override {
        return 0.25 * (f.points > 0 ? f.points : 10);
    }
};

// Installs the metrics for the scope of a test.
class ScopedScalingMetrics : public testutil::TextMetricsScope {
public:
    ScopedScalingMetrics() : TextMetricsScope(std::make_shared<ScalingMetrics>()) {}
};
