// tervox-sound-probe: measures sound as the user hears it, from a recording of a
// PulseAudio sink's monitor (raw signed 16-bit little-endian mono at the track's
// rate), and drives the player alone on the real output.
//
//   find TRACK RAW START_MS [FROM]
//       Where the track's sound from START_MS first appears in the recording, from
//       sample FROM on: prints "ONSET COUNT", the sample where it begins (its leading
//       silence included, so it may lie before the recording) and how many times it
//       appears; COUNT is 0 when it never does.
//   length-frames TRACK
//       The track's length in frames.
//   loud RAW FROM TO THRESHOLD first|last
//       The first (last) sample in [FROM, TO) whose magnitude exceeds THRESHOLD, or -1.
//   play TRACK BG_MS START_MS WAIT_LIMIT_MS
//       Opens the track on the default output; plays from BG_MS in the background for a
//       second (not when BG_MS is negative), then from START_MS to the end, waiting for
//       it at most WAIT_LIMIT_MS. Prints "WAITED REQUEST": the ms that waiting play took
//       and the wall-clock time of its request in microseconds since the epoch.
//   gap RAW THRESHOLD [FROM]
//       The longest run of samples no louder than THRESHOLD between the first and the
//       last louder ones from sample FROM on: "START LENGTH", or "-1 0".
//   pause TRACK START_MS PAUSE_MS
//       As the media-player bar does: plays from START_MS in the background for a
//       second, pauses for PAUSE_MS, plays on for a second and stops.
//   record RAW STAMPS RATE
//       Copies a recording arriving on standard input (at RATE samples a second) to RAW
//       as it comes, and notes in STAMPS when each piece arrived: a line "TIME SAMPLES",
//       the wall-clock time in microseconds since the epoch and the samples received by
//       then.
//   wall-time STAMPS SAMPLE
//       The wall-clock time, in microseconds since the epoch, at which the sink played
//       that sample of the recording.
#include "sound/wavesoundplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <sndfile.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long long WallClockUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::vector<double> ReadRaw(const char* path) {
    std::vector<double> out;
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return out;
    unsigned char b[2];
    while (std::fread(b, 1, 2, file) == 2)
        out.push_back(static_cast<std::int16_t>(b[0] | (b[1] << 8)));
    std::fclose(file);
    return out;
}

// The track's frames from `fromMs` on, first channel, and its rate.
std::vector<double> ReadTrack(const char* path, long fromMs, int* rate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path, SFM_READ, &info);
    std::vector<double> out;
    if (!file)
        return out;
    *rate = info.samplerate;
    std::vector<short> frames(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t got = sf_readf_short(file, frames.data(), info.frames);
    sf_close(file);
    for (sf_count_t f = sf_count_t(fromMs) * info.samplerate / 1000; f < got; ++f)
        out.push_back(frames[std::size_t(f * info.channels)]);
    return out;
}

// Normalised correlation of a template against the recording at each offset: the
// sink passes the samples through unchanged, so the true place scores near 1, and
// nothing else of the track comes close.
int Find(const char* trackPath, const char* rawPath, long startMs, long from) {
    int rate = 0;
    const std::vector<double> track = ReadTrack(trackPath, startMs, &rate);
    const std::vector<double> rec = ReadRaw(rawPath);
    // 100 ms of the sound from its first audible sample; the onset printed is where the
    // sound from START_MS begins, silence included.
    std::size_t lead = 0;
    while (lead < track.size() && std::abs(track[lead]) <= 30)
        ++lead;
    const std::size_t n = std::size_t(rate) / 10;
    if (track.size() < lead + n || rate <= 0) {
        std::fprintf(stderr, "the track is too short\n");
        return 1;
    }
    double tmplNorm = 0;
    const double* tmpl = track.data() + lead;
    for (std::size_t i = 0; i < n; ++i)
        tmplNorm += tmpl[i] * tmpl[i];
    tmplNorm = std::sqrt(tmplNorm);
    if (tmplNorm == 0) {
        std::fprintf(stderr, "the sound starts silent\n");
        return 1;
    }
    constexpr double kMatch = 0.9;
    long onset = 0;
    int count = 0;
    long lastMatch = -long(n) * 10;
    for (std::size_t o = std::size_t(std::max(0L, from)); o + n <= rec.size(); ++o) {
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            dot += rec[o + i] * tmpl[i];
            energy += rec[o + i] * rec[o + i];
        }
        if (energy == 0 || dot / (std::sqrt(energy) * tmplNorm) < kMatch)
            continue;
        // Neighbouring offsets of one appearance match too; count it once, at its start.
        if (long(o) - lastMatch > long(n) * 10) {
            if (count == 0)
                onset = long(o) - long(lead);
            ++count;
        }
        lastMatch = long(o);
    }
    std::printf("%ld %d\n", onset, count);
    return 0;
}

int LengthFrames(const char* path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path, SFM_READ, &info);
    if (!file)
        return 1;
    sf_close(file);
    std::printf("%lld\n", static_cast<long long>(info.frames));
    return 0;
}

int Loud(const char* rawPath, long from, long to, double threshold, bool first) {
    const std::vector<double> rec = ReadRaw(rawPath);
    to = std::min<long>(to < 0 ? long(rec.size()) : to, long(rec.size()));
    long found = -1;
    for (long i = std::max(0L, from); i < to; ++i)
        if (std::abs(rec[std::size_t(i)]) > threshold) {
            found = i;
            if (first)
                break;
        }
    std::printf("%ld\n", found);
    return 0;
}

int Gap(const char* rawPath, double threshold, long from) {
    const std::vector<double> rec = ReadRaw(rawPath);
    long bestStart = -1, bestLength = 0, lastLoud = -1;
    for (long i = std::max(0L, from); i < long(rec.size()); ++i) {
        if (std::abs(rec[std::size_t(i)]) <= threshold)
            continue;
        if (lastLoud >= 0 && i - lastLoud - 1 > bestLength) {
            bestStart = lastLoud + 1;
            bestLength = i - lastLoud - 1;
        }
        lastLoud = i;
    }
    std::printf("%ld %ld\n", bestStart, bestLength);
    return 0;
}

// The sound server's client library can abort while Qt tears a playing stream's
// connection down at exit (an assertion inside libpulse's threaded main loop, seen
// in about one run in four). The probe measures playback, not teardown: once its
// figures are out it leaves without destroying the player.
[[noreturn]] void LeaveWithoutTeardown(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

int Pause(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tervox::sound::WaveSoundPlayer player;
    if (!player.open(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "Can`t create soundstream\n");
        return 1;
    }
    player.setStartPosition(std::atol(argv[3]));
    player.play();
    QThread::msleep(1000);
    player.pause();
    QThread::msleep(std::atol(argv[4]));
    player.play();
    QThread::msleep(1000);
    player.stop();
    QThread::msleep(200);
    LeaveWithoutTeardown(0);
}

// Plays in the background from BG_MS (unless it is negative) for a second, then from
// START_MS to the end of the track, waiting for it; prints how long that play took
// and the wall-clock time of its request.
int Play(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tervox::sound::WaveSoundPlayer player;
    player.setWaitLimitMs(std::atol(argv[5]));
    if (!player.open(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "Can`t create soundstream\n");
        return 1;
    }
    if (const long background = std::atol(argv[3]); background >= 0) {
        player.setStartPosition(background);
        player.play();
        QThread::msleep(1000);
    }
    QElapsedTimer clock;
    const long long requestUs = WallClockUs();
    clock.start();
    player.setWait(true);
    player.setStartPosition(std::atol(argv[4]));
    const int code = player.play();
    std::printf("%lld %lld\n", static_cast<long long>(clock.elapsed()), requestUs);
    LeaveWithoutTeardown(code);
}

int Record(const char* rawPath, const char* stampsPath, long rate) {
    std::FILE* raw = std::fopen(rawPath, "wb");
    std::FILE* stamps = std::fopen(stampsPath, "w");
    if (!raw || !stamps || rate <= 0) {
        std::fprintf(stderr, "cannot record into %s and %s\n", rawPath, stampsPath);
        if (raw)
            std::fclose(raw);
        if (stamps)
            std::fclose(stamps);
        return 1;
    }
    std::fprintf(stamps, "rate %ld\n", rate);
    // Small reads, so that each piece is stamped as soon as it arrives; flushed at
    // once, so that the tests can look at the recording while it goes on.
    char buffer[512];
    long long bytes = 0;
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            break;
        const long long at = WallClockUs();
        std::fwrite(buffer, 1, std::size_t(got), raw);
        std::fflush(raw);
        bytes += got;
        std::fprintf(stamps, "%lld %lld\n", at, bytes / 2);
        std::fflush(stamps);
    }
    return std::fclose(raw) == 0 && std::fclose(stamps) == 0 ? 0 : 1;
}

// The sink renders in real time, and a piece reaches the recorder some time after the
// sink rendered its last sample, never before: so the sink rendered sample 0, at the
// latest, at the earliest of (arrival - samples so far / rate) over all pieces, and
// the pieces that arrived at once pin it down to a few ms. A sink renders at most its
// latency (the recorder's 10 ms) ahead of playing.
int WallTime(const char* stampsPath, long sample) {
    std::FILE* stamps = std::fopen(stampsPath, "r");
    if (!stamps)
        return 1;
    long rate = 0;
    if (std::fscanf(stamps, "rate %ld", &rate) != 1 || rate <= 0) {
        std::fclose(stamps);
        std::fprintf(stderr, "%s is not a recording's stamps\n", stampsPath);
        return 1;
    }
    long long at = 0, samples = 0;
    bool any = false;
    long long firstSampleUs = 0;
    while (std::fscanf(stamps, "%lld %lld", &at, &samples) == 2) {
        const long long candidate = at - samples * 1000000 / rate;
        if (!any || candidate < firstSampleUs)
            firstSampleUs = candidate;
        any = true;
    }
    std::fclose(stamps);
    if (!any) {
        std::fprintf(stderr, "nothing was recorded\n");
        return 1;
    }
    std::printf("%lld\n", firstSampleUs + static_cast<long long>(sample) * 1000000 / rate);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 5 || argc == 6) && !std::strcmp(argv[1], "find"))
        return Find(argv[2], argv[3], std::atol(argv[4]), argc == 6 ? std::atol(argv[5]) : 0);
    if (argc == 3 && !std::strcmp(argv[1], "length-frames"))
        return LengthFrames(argv[2]);
    if (argc == 7 && !std::strcmp(argv[1], "loud"))
        return Loud(argv[2], std::atol(argv[3]), std::atol(argv[4]), std::atof(argv[5]),
                    !std::strcmp(argv[6], "first"));
    if (argc == 6 && !std::strcmp(argv[1], "play"))
        return Play(argc, argv);
    if ((argc == 4 || argc == 5) && !std::strcmp(argv[1], "gap"))
        return Gap(argv[2], std::atof(argv[3]), argc == 5 ? std::atol(argv[4]) : 0);
    if (argc == 5 && !std::strcmp(argv[1], "pause"))
        return Pause(argc, argv);
    if (argc == 5 && !std::strcmp(argv[1], "record"))
        return Record(argv[2], argv[3], std::atol(argv[4]));
    if (argc == 4 && !std::strcmp(argv[1], "wall-time"))
        return WallTime(argv[2], std::atol(argv[3]));
    std::fprintf(stderr, "usage: tervox-sound-probe find TRACK RAW START_MS [FROM] | "
                         "length-frames TRACK | loud RAW FROM TO THRESHOLD first|last | "
                         "play TRACK BG_MS START_MS WAIT_LIMIT_MS | gap RAW THRESHOLD [FROM] | "
                         "pause TRACK START_MS PAUSE_MS | "
                         "record RAW STAMPS RATE | wall-time STAMPS SAMPLE\n");
    return 2;
}
