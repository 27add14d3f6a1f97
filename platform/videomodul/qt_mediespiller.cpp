// The video module (svevelab-video.so): Qt Multimedia's player behind the
// media strip. The program loads it the first time a video is opened
// (platform/mediespiller.cpp), so only a run that shows the film pays for Qt
// Multimedia and the libraries it brings along.
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

#include <memory>

#include "platform/mediespiller.h"

namespace svevelab {

namespace {

// Qt Multimedia's player with a video window of its own.
class Qt_Mediespiller : public QObject, public Mediespiller {
public:
    Qt_Mediespiller() {
        connect(&spiller_, &QMediaPlayer::mediaStatusChanged, this, [this] { Meld_Endring(); });
        connect(&spiller_, &QMediaPlayer::playbackStateChanged, this, [this] { Meld_Endring(); });
        connect(&spiller_, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString&) {
                    // Qt's own text is English and technical; the pupil gets ours.
                    feil_ = QCoreApplication::translate("Mediespiller", "Videoen kan ikke spilles av.");
                    Meld_Endring();
                });
    }

    ~Qt_Mediespiller() override {
        // A player the backend could not make has nothing to stop.
        if (!spiller_.isAvailable()) return;
        spiller_.stop();
        spiller_.setVideoOutput(static_cast<QObject*>(nullptr));
    }

    bool Apne(const QString& filsti) override {
        if (!spiller_.isAvailable()) return false;
        vindu_ = std::make_unique<QVideoWidget>();
        vindu_->setWindowTitle(QCoreApplication::translate("Mediespiller", "Ballongflyging"));
        vindu_->resize(384, 288);
        vindu_->installEventFilter(this);
        spiller_.setVideoOutput(vindu_.get());
        feil_.clear();
        if (!QFileInfo(filsti).isFile()) {
            feil_ = QCoreApplication::translate("Mediespiller", "Finner ikke videofilen %1").arg(QFileInfo(filsti).fileName());
            return true;
        }
        spiller_.setSource(QUrl::fromLocalFile(QFileInfo(filsti).absoluteFilePath()));
        return true;
    }

    void Spill() override {
        if (!vindu_) return;
        vindu_->show();
        vindu_->raise();
        spiller_.play();
    }

    void Pause() override { spiller_.pause(); }
    void Stopp() override { spiller_.stop(); }

    void Lukk() override {
        spiller_.stop();
        spiller_.setSource(QUrl());
        spiller_.setVideoOutput(static_cast<QObject*>(nullptr));
        vindu_.reset();
    }

    bool Kan_Spille() const override {
        if (!feil_.isEmpty()) return false;
        switch (spiller_.mediaStatus()) {
            case QMediaPlayer::LoadedMedia:
            case QMediaPlayer::BufferingMedia:
            case QMediaPlayer::BufferedMedia:
            case QMediaPlayer::EndOfMedia:
                return true;
            default:
                return false;
        }
    }

    bool Spiller() const override { return spiller_.playbackState() == QMediaPlayer::PlayingState; }
    QString Feiltekst() const override { return feil_; }

    QWidget* Videovindu() const override { return vindu_.get(); }

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override {
        // Closing the picture window stops the film; the strip stays open.
        if (objekt == vindu_.get() && hendelse->type() == QEvent::Close) spiller_.stop();
        return false;
    }

private:
    void Meld_Endring() {
        if (Endret) Endret();
    }

    QMediaPlayer spiller_;
    std::unique_ptr<QVideoWidget> vindu_;
    QString feil_;
};

}  // namespace

}  // namespace svevelab

extern "C" Q_DECL_EXPORT svevelab::Mediespiller* svevelab_lag_mediespiller() {
    return new svevelab::Qt_Mediespiller;
}
