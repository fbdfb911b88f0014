#pragma once

#include <string>

/// One row of the table: something of ours against a yardstick from the same run.
struct Row {
    std::string subject;
    double milliseconds;
    std::string baseline;
    double baselineMilliseconds;
    double limit;       ///< The highest ratio that we accept.
    std::string notes;  ///< Other figures of the same subject.
};

/// Goes after a figure.
inline const char* verdict(double figure, double limit) {
    return figure > limit ? " MISSED" : "";
}
