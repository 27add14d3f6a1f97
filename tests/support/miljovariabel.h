// An environment variable as it was (set to a value, set but empty, or not
// set at all), put back when the object goes.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace svevelab::test {

class Miljovariabel_Vakt {
public:
    explicit Miljovariabel_Vakt(const char* navn) : navn_(navn) {
        if (qEnvironmentVariableIsSet(navn)) for_ = qgetenv(navn);
    }
    // Sets the variable to `verdi` until the object goes.
    Miljovariabel_Vakt(const char* navn, const QByteArray& verdi) : Miljovariabel_Vakt(navn) {
        qputenv(navn, verdi);
    }
    ~Miljovariabel_Vakt() {
        if (for_) qputenv(navn_, *for_);
        else qunsetenv(navn_);
    }
    Miljovariabel_Vakt(const Miljovariabel_Vakt&) = delete;
    Miljovariabel_Vakt& operator=(const Miljovariabel_Vakt&) = delete;

private:
    const char* navn_;
    std::optional<QByteArray> for_;
};

}  // namespace svevelab::test
