/*
 * Looks up the library's Bokmål keys in the catalogues Qt has loaded, and offers that lookup as
 * one shared std::string function.
 */
#include "ui/kjernetekst.h"

#include <QCoreApplication>

namespace svevelab {

QString Kjernetekst(const char* kontekst, const std::string& bokmal) {
    // An empty key gives an empty text without a lookup.
    if (bokmal.empty()) return {};
    return QCoreApplication::translate(kontekst, bokmal.c_str());
}

const Oversetter& Qt_Oversetter() {
    static const Oversetter oversett = [](const char* kontekst, const std::string& bokmal) {
        return Kjernetekst(kontekst, bokmal).toStdString();
    };
    return oversett;
}

}  // namespace svevelab
