#pragma once

#include "sound/audiotrack.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QAudioSink;
class QIODevice;

namespace tervox::sound {

// Lives on the audio thread and owns the QAudioSink there: feeds it one segment of
// the track at a time, a short buffer ahead of the device, and watches how much of
// the segment the device has played.
class AudioSinkWorker : public QObject {
    Q_OBJECT
public:
    // Called on the audio thread with the segment's id, the frames played so far and
    // whether the segment has ended (played out, or given up on a dead device).
    using ProgressHandler = std::function<void(quint64 segmentId, qint64 framesPlayed, bool ended)>;

    AudioSinkWorker(const QAudioDevice& device, const QAudioFormat& format,
                    ProgressHandler progress);
    ~AudioSinkWorker() override;

    // Opens the stream to the device; false when the device refuses it.
    [[nodiscard]] bool openStream();
    void startSegment(std::shared_ptr<const AudioTrack> track, qint64 firstFrame, qint64 endFrame,
                      quint64 segmentId);
    void pause();
    void resume();
    void stop();

private:
    void poll();
    // Writes as much of the segment as the device's buffer takes now.
    void feed();
    qint64 framesPlayedNow() const;
    // How long the segment has been playing, pauses not counted.
    qint64 playingMs() const;
    void endSegment();

    QAudioDevice m_device;
    QAudioFormat m_format;
    ProgressHandler m_progress;

    std::unique_ptr<QAudioSink> m_sink;
    // The sink's input, open as long as the sink; owned by the sink.
    QIODevice* m_feed = nullptr;
    bool m_suspended = false;
    // Frames written to the stream since it opened, and where the segment begins among them.
    qint64 m_framesWritten = 0;
    qint64 m_segmentBase = 0;
    std::shared_ptr<const AudioTrack> m_track;
    quint64 m_segmentId = 0;
    qint64 m_nextFrame = 0;
    qint64 m_endFrame = 0;
    qint64 m_segmentFrames = 0;
    QByteArray m_silence;
    qint64 m_padBytes = 0;
    bool m_active = false;

    // A child of the worker, so that it moves to the audio thread with it.
    QTimer m_pollTimer{this};
    QElapsedTimer m_playClock;
    qint64 m_playedBeforePauseMs = 0;
    qint64 m_segmentMs = 0;
    // The time since the device last played anything new: a device that stops
    // consuming samples for good must not hold a waiting caller for ever.
    QElapsedTimer m_sinceProgress;
    qint64 m_lastPlayed = 0;
};

} // namespace tervox::sound
