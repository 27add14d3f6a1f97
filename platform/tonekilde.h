// The variometer's tone as a stream of bytes a sound output reads when it
// wants more: mono signed 16-bit samples in the machine's byte order, made
// by a Tonegenerator as they are read. The stream never ends; silence is
// zeros.
#pragma once

#include <QIODevice>

#include "physics/tonegenerator.h"

namespace svevelab {

class Tonekilde : public QIODevice {
public:
    explicit Tonekilde(int samplerate);

    Tonegenerator& Generator() { return generator_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Tonegenerator generator_;
};

}  // namespace svevelab
