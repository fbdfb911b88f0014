#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/shared.h"

namespace engine {

/// Seconds since the start of 1970, in UTC.
using UtcTime = std::int64_t;

inline constexpr UtcTime secondsPerDay = 24 * 60 * 60;

/// Reads "2026-03-01", "2026-03-01T09:30" or "2026-03-01T09:30:00", with an optional "Z" or
/// "+02:00" after the time. Anything else is an `Error`.
UtcTime parseIsoTime(std::string_view text);

/// The date and time of day. It starts at a fixed moment and advances with the frames, unless
/// it is told to follow the machine's clock.
class Calendar {
public:
    UtcTime now() const;

    /// Jumps to `moment`, and advances with the frames from there.
    void set(UtcTime moment);
    void followMachineClock() { origin_.reset(); }

private:
    std::optional<UtcTime> origin_ = 1'767'268'800;  ///< At real time 0; noon on 1 January 2026.
};

inline Calendar& calendar() {
    return shared<Calendar>();
}

}  // namespace engine
