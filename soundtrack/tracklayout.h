#pragma once

// The layout of the sound track: one wave file that holds both of the program's
// sounds on one time line. The synthesiser (assets/sound) writes it to this layout
// and the main window plays it by it. Pure C++: the synthesiser is built without Qt.

namespace tervox::sound {

// The sound track's file, named relative to the working directory.
inline constexpr char kTrackFileName[] = "ovix.dat";

// End of the start-up sound, in ms from the start of the track: the start-up play
// runs from the start of the track up to here, in the background.
inline constexpr int kStartupSoundEndMs = 19238;

// Start of the exit sound, in ms from the start of the track: the exit play runs from
// here to the end of the track, and the program waits for it. The 22 ms before it,
// after the start-up sound, are never played; the synthesiser leaves them silent.
inline constexpr int kExitSoundStartMs = 19260;

} // namespace tervox::sound
