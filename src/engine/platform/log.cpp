#include "engine/platform/log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

std::vector<LogReceiver*>& receivers() {
    static std::vector<LogReceiver*> list;
    return list;
}

}  // namespace

LogReceiver::LogReceiver(Function function) : function_(std::move(function)) {
    receivers().push_back(this);
}

LogReceiver::~LogReceiver() {
    std::erase(receivers(), this);
}

void writeLog(LogLevel level, std::string_view text) {
    if (receivers().empty() && level != LogLevel::info) {
        std::fputs(fmt::format("{}\n", text).c_str(), stderr);  // Unlike fmt, it never throws.
    }
    // By index: a receiver may add or remove one.
    for (std::size_t i = 0; i < receivers().size(); ++i) receivers()[i]->function_(level, text);
}

}  // namespace engine
