// The variometer's sound in the media module (svevelab-video.so): the tone
// played with Qt Multimedia's QAudioSink on the default sound output. The
// sink pulls the samples from a Tonekilde on the window thread as it needs
// them; a tick only changes the tone the next samples are made of.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <memory>

#include "physics/variometer.h"
#include "platform/tonekilde.h"
#include "platform/variometerlyd.h"

namespace svevelab {

namespace {

constexpr int Samplerate = 22050;
// About 100 ms queued in the output: a new climb rate is heard soon after
// its tick, and the window thread may be busy that long without a gap.
constexpr int Buffer_Byte = Samplerate * 2 / 10;
// After a stop the fade still has to pass through the queue before the
// output closes.
constexpr int Lukk_Etter_ms = 150;

class Qt_Variometerlyd : public Variometerlyd {
public:
    Qt_Variometerlyd() : kilde_(Samplerate) {
        const QAudioDevice enhet = QMediaDevices::defaultAudioOutput();
        if (enhet.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(Samplerate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!enhet.isFormatSupported(format)) return;
        sink_ = std::make_unique<QAudioSink>(enhet, format);
        sink_->setBufferSize(Buffer_Byte);
        lukk_.setSingleShot(true);
        lukk_.setInterval(Lukk_Etter_ms);
        QObject::connect(&lukk_, &QTimer::timeout, [this] {
            if (sink_) sink_->stop();
        });
    }

    ~Qt_Variometerlyd() override {
        if (sink_) sink_->stop();
    }

    void Start() override {
        if (!sink_) return;
        lukk_.stop();
        stopper_ = false;
        if (sink_->state() != QAudio::StoppedState) return;
        // A sink may close its source when it stops.
        if (!kilde_.isOpen()) kilde_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        sink_->start(&kilde_);
    }

    void Stigning(float meter_per_sekund) override {
        if (!sink_ || stopper_) return;
        kilde_.Generator().Sett_Tone(Variometertone_For(meter_per_sekund));
    }

    void Stopp() override {
        kilde_.Generator().Stopp();
        if (!sink_ || sink_->state() == QAudio::StoppedState) return;
        stopper_ = true;
        lukk_.start();
    }

    bool Spiller() const override {
        return sink_ && !stopper_ && sink_->state() != QAudio::StoppedState && sink_->error() == QAudio::NoError;
    }

private:
    Tonekilde kilde_;
    QTimer lukk_;
    std::unique_ptr<QAudioSink> sink_;  // none without a device that takes our format
    bool stopper_ = false;
};

}  // namespace

}  // namespace svevelab

extern "C" Q_DECL_EXPORT svevelab::Variometerlyd* svevelab_lag_variometerlyd() {
    return new svevelab::Qt_Variometerlyd;
}
