#include "sound/audiosinkworker.h"

#include <QAudioSink>

#include <algorithm>

namespace tervox::sound {

namespace {
// How often the worker tops up the device's buffer and looks at its progress; also
// the resolution of the position the media-player bar sees.
constexpr int kPollIntervalMs = 10;
// The stream's buffer, asked of the sound server. Short, so that a cut-off sound
// stops within a few tens of ms; long enough to ride out a busy machine between two
// top-ups. The server sizes its own buffer after it; left to its default, about two
// seconds, a new sound can wait that long before it is heard.
constexpr qint64 kBufferMs = 50;
// A device that plays nothing new for this long is taken as dead.
constexpr qint64 kStallLimitMs = 4000;
} // namespace

AudioSinkWorker::AudioSinkWorker(const QAudioDevice& device, const QAudioFormat& format,
                                 ProgressHandler progress)
    : m_device(device), m_format(format), m_progress(std::move(progress)) {
    m_pollTimer.setInterval(kPollIntervalMs);
    m_pollTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pollTimer, &QTimer::timeout, this, &AudioSinkWorker::poll);
}

AudioSinkWorker::~AudioSinkWorker() {
    if (m_sink)
        m_sink->stop();
}

void AudioSinkWorker::startSegment(std::shared_ptr<const AudioTrack> track, qint64 firstFrame,
                                   qint64 endFrame, quint64 segmentId) {
    stop();
    if (!m_feed) { // the device refused the stream at open; nothing can play
        m_progress(segmentId, endFrame - firstFrame, true);
        return;
    }
    m_track = std::move(track);
    m_segmentId = segmentId;
    m_nextFrame = firstFrame;
    m_endFrame = endFrame;
    m_segmentFrames = endFrame - firstFrame;
    m_segmentMs = m_segmentFrames * 1000 / m_track->sampleRate();
    // The segment follows what the stream still holds of the one before it.
    m_segmentBase = m_framesWritten;
    m_padBytes = 0;
    m_active = true;
    m_lastPlayed = 0;
    m_sinceProgress.start();
    m_playedBeforePauseMs = 0;
    m_playClock.start();
    if (m_suspended) {
        m_sink->resume();
        m_suspended = false;
    }
    feed();
    m_pollTimer.start();
}

bool AudioSinkWorker::openStream() {
    // One stream for the player's whole life: when no stream asks for a short buffer,
    // the server falls back to its long one, and a stream opened anew waits for it
    // before it is heard. So the stream stays open between sounds, silent, and a
    // cut-off sound ends with the few ms of it the stream still holds (Qt cannot
    // drop them).
    m_sink = std::make_unique<QAudioSink>(m_device, m_format);
    m_sink->setBufferSize(m_format.bytesForDuration(kBufferMs * 1000));
    m_silence = QByteArray(m_format.bytesForDuration(kBufferMs * 1000), '\0');
    // Fed by the worker rather than pulled by the sink: the worker fills the whole
    // buffer at once, so the server has its prebuffer at once and starts playing.
    m_feed = m_sink->start();
    if (!m_feed)
        m_sink.reset();
    m_framesWritten = 0;
    return m_feed != nullptr;
}

void AudioSinkWorker::pause() {
    if (m_sink && m_active && m_playClock.isValid()) {
        // Corked, the stream keeps its samples and its place with the server.
        m_sink->suspend();
        m_suspended = true;
        m_playedBeforePauseMs += m_playClock.elapsed();
        m_playClock.invalidate();
    }
}

void AudioSinkWorker::resume() {
    if (m_sink && m_active && !m_playClock.isValid()) {
        // Uncorked, it plays the samples it holds at once: no refill to wait for.
        m_sink->resume();
        m_suspended = false;
        m_sinceProgress.start();
        m_playClock.start();
        feed();
    }
}

void AudioSinkWorker::stop() {
    // No more samples of this segment; the stream plays out the few it holds.
    m_pollTimer.stop();
    m_active = false;
}

void AudioSinkWorker::feed() {
    if (!m_feed || !m_active)
        return;
    const qint64 bytesPerFrame = m_track->bytesPerFrame();
    qint64 freeBytes = m_sink->bytesFree();
    if (m_nextFrame < m_endFrame) {
        const qint64 frames = std::min(freeBytes / bytesPerFrame, m_endFrame - m_nextFrame);
        if (frames <= 0)
            return;
        const qint64 written = m_feed->write(
            reinterpret_cast<const char*>(m_track->frameData(m_nextFrame)), frames * bytesPerFrame);
        if (written <= 0)
            return;
        m_nextFrame += written / bytesPerFrame;
        m_framesWritten += written / bytesPerFrame;
        freeBytes -= written;
    }
    // Silence after the last sample, one buffer's worth: a segment shorter than the
    // server's prebuffer would otherwise never start, and the server's clock runs on
    // past the end instead of stopping at an underrun.
    if (m_nextFrame >= m_endFrame && m_padBytes < m_silence.size() && freeBytes > 0) {
        const qint64 bytes =
            std::min<qint64>(freeBytes - freeBytes % bytesPerFrame, m_silence.size() - m_padBytes);
        const qint64 written = bytes > 0 ? m_feed->write(m_silence.constData(), bytes) : 0;
        if (written > 0) {
            m_padBytes += written;
            m_framesWritten += written / bytesPerFrame;
        }
    }
}

qint64 AudioSinkWorker::playingMs() const {
    return m_playedBeforePauseMs + (m_playClock.isValid() ? m_playClock.elapsed() : 0);
}

qint64 AudioSinkWorker::framesPlayedNow() const {
    if (!m_sink)
        return 0;
    const qint64 frames = m_sink->processedUSecs() * m_format.sampleRate() / 1000000;
    return std::clamp<qint64>(frames - m_segmentBase, 0, m_segmentFrames);
}

void AudioSinkWorker::poll() {
    if (!m_active || !m_sink)
        return;
    if (!m_playClock.isValid()) // paused
        return;
    feed();
    const qint64 played = framesPlayedNow();
    if (played > m_lastPlayed) {
        m_lastPlayed = played;
        m_sinceProgress.start();
    }
    // Heard to its end: every sample handed over, the server's clock past the last one
    // (what the sink still buffers is not yet heard), and the segment's duration
    // passed since it started, since no device plays faster than real time.
    const bool playedOut =
        m_nextFrame >= m_endFrame && played >= m_segmentFrames && playingMs() >= m_segmentMs;
    const bool deviceGone =
        m_sink->error() != QAudio::NoError && m_sink->error() != QAudio::UnderrunError;
    if (playedOut || deviceGone || m_sinceProgress.elapsed() > kStallLimitMs) {
        endSegment();
        return;
    }
    m_progress(m_segmentId, played, false);
}

void AudioSinkWorker::endSegment() {
    m_pollTimer.stop();
    m_active = false;
    m_progress(m_segmentId, m_segmentFrames, true);
}

} // namespace tervox::sound
