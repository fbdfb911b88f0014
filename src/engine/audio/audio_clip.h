#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Samples a second, in every clip. All clips are mono.
inline constexpr int sampleRate = 32000;

/// A handle to a sound: cheap to copy, and null by default. A clip states its length and is
/// synthesised only when a device needs it. Two clips of one name are the same clip.
class AudioClip {
public:
    struct Definition {
        std::string name;
        float length = 0;  ///< Seconds.
        /// Gives `length` seconds of samples in -1..1. It may run on any thread.
        std::function<std::vector<float>()> render;
        bool seamless = false;  ///< Its end joins its start.
        /// A device detunes each play by up to this fraction, so that repeats differ.
        float pitchSpread = 0;
    };

    AudioClip() = default;
    explicit AudioClip(Definition definition)
        : definition_(std::make_shared<const Definition>(std::move(definition))) {}

    explicit operator bool() const { return definition_ != nullptr; }
    bool operator==(const AudioClip& other) const { return name() == other.name(); }

    /// Empty for a null clip.
    std::string_view name() const { return *this ? definition_->name : std::string_view{}; }
    /// Seconds; 0 for a null clip.
    float length() const { return *this ? definition_->length : 0; }
    bool seamless() const { return *this && definition_->seamless; }
    float pitchSpread() const { return *this ? definition_->pitchSpread : 0; }

    /// Synthesises it anew, which is slow.
    std::vector<float> render() const {
        return *this ? definition_->render() : std::vector<float>{};
    }

private:
    std::shared_ptr<const Definition> definition_;
};

}  // namespace engine
