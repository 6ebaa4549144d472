#pragma once

#include "soundtrack/tracklayout.h"

#include <cstdint>
#include <vector>

namespace tervox::assets::sound {

// The track follows the program's layout (soundtrack/tracklayout.h): the start-up sound
// up to kStartupSoundEndMs, silence, the exit sound from kExitSoundStartMs to the end.
using tervox::sound::kExitSoundStartMs;
using tervox::sound::kStartupSoundEndMs;

inline constexpr int kSampleRate = 22050;
// Frame of a position: frame = ms x rate / 1000, rounded down, as the player maps it.
constexpr std::int64_t frameAt(std::int64_t ms) {
    return ms * kSampleRate / 1000;
}

// Length of the exit sound: the engine revved once, run down and stopped.
inline constexpr double kExitSeconds = 3.2;

// The whole track as 16-bit samples, mono at kSampleRate: the start-up sound (a
// starter motor turning the engine over until it catches, the engine settling to
// idle), silence, then the exit sound (a last rev, running down, stopping).
// The same build gives the same samples every time.
std::vector<std::int16_t> RenderSoundTrack();

} // namespace tervox::assets::sound
