/*
 * Parses ISO times to UTC seconds and keeps a calendar that follows the system clock until it is
 * set, then real time played.
 */
#include "engine/platform/calendar.h"

#include <ctime>
#include <string>

#include "engine/platform/error.h"
#include "engine/scene/game_time.h"

namespace engine {

namespace {

UtcTime secondsPlayed() {
    return static_cast<UtcTime>(gameTime().realNow());
}

}  // namespace

UtcTime parseIsoTime(std::string_view text) {
    const std::string terminated(text);
    for (const char* format : {"%F", "%FT%R", "%FT%T", "%FT%R%z", "%FT%T%z"}) {
        std::tm fields{};
        const char* end = strptime(terminated.c_str(), format, &fields);
        if (!end || *end != '\0') continue;
        // Kept because `timegm` rewrites its argument: 30 February becomes 2 March, and the
        // differing day rejects it. The written offset is subtracted, so 09:30+02:00 gives 07:30
        // UTC.
        const std::tm written = fields;
        const UtcTime moment = timegm(&fields);
        // timegm carries a day that the month lacks over into the next.
        if (fields.tm_mday == written.tm_mday) return moment - written.tm_gmtoff;
    }
    throw Error("\"{}\" is not a time such as 2026-03-01T09:30:00Z", text);
}

UtcTime Calendar::now() const {
    return origin_ ? *origin_ + secondsPlayed() : std::time(nullptr);
}

void Calendar::set(UtcTime moment) {
    // Set to 1000 after 40 seconds, the origin is 960, and ten seconds later `now` gives 1010.
    origin_ = moment - secondsPlayed();
}

}  // namespace engine
