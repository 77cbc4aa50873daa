/*
 * Plays the mix through Qt's audio output on a separate thread. Switching effects on starts the
 * thread, which loads the bank, lets the sink pull samples from Render through MixStream, and
 * waits in an event loop until the destructor ends it.
 */
#include "platform/device/SoundMixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QThread>

#include "engine/Log.h"

namespace platform {
namespace {

/// Short enough for a click to coincide with its collision, long enough to ride out a busy machine.
constexpr qint64 kBufferMicroseconds = 60'000;

/// The mix as an endless stream for the output to pull from.
class MixStream final : public QIODevice {
public:
    explicit MixStream(VoiceMixer& mixer) : mixer(mixer) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    // Promises a second of sound at all times, as the stream never runs dry: with no voices,
    // Render fills in silence.
    qint64 bytesAvailable() const override { return kSampleRate * sizeof(std::int16_t); }

private:
    qint64 readData(char* data, qint64 size) override {
        const std::span samples(reinterpret_cast<std::int16_t*>(data), size / sizeof(std::int16_t));
        mixer.Render(samples);
        return static_cast<qint64>(samples.size_bytes());
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    VoiceMixer& mixer;
};

QAudioFormat MixFormat() {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

SoundMixer::SoundMixer() = default;

SoundMixer::~SoundMixer() {
    if (!thread) return;
    // Ends the event loop in RunOutput. The wait is needed because that thread uses this object,
    // base class included, until it returns.
    thread->quit();
    thread->wait();
}

void SoundMixer::SetEffectsEnabled(bool enabled) {
    VoiceMixer::SetEffectsEnabled(enabled);
    // `thread` stays set even after RunOutput has given up, so a missing device or a failed load
    // is not tried again.
    if (!enabled || thread || QGuiApplication::platformName() == "offscreen") return;
    thread.reset(QThread::create([this] { RunOutput(); }));
    thread->start(QThread::HighPriority);
}

void SoundMixer::RunOutput() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        engine::Log::Info("No audio output; the game runs silent");
        return;
    }
    try {
        SetBank(SoundBank::Load());
    } catch (const std::exception& error) {
        engine::Log::Error("The sounds cannot be loaded: {}", error.what());
        return;
    }
    MixStream stream(*this);
    // Declared after the stream and so destroyed before it; the sink never pulls from a dead
    // stream.
    QAudioSink sink(device, MixFormat());
    // 60 ms are 2646 samples, or 5292 bytes.
    sink.setBufferSize(MixFormat().bytesForDuration(kBufferMicroseconds));
    sink.start(&stream);
    if (sink.error() == QAudio::NoError) {
        QEventLoop().exec();
        sink.reset();
    }
    SetBank({});
}

}  // namespace platform
