#include "gui/whole_scale.h"

#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <cmath>

QByteArray RoundedScaleFactors(const QByteArray& factors) {
    QList<QByteArray> entries = factors.split(';');
    for (QByteArray& entry : entries) {
        const qsizetype equals = entry.lastIndexOf('=');  // "name=factor" or "factor"
        bool number = false;
        const double factor = entry.mid(equals + 1).toDouble(&number);
        if (!number || !std::isfinite(factor)) continue;
        const long whole = std::max(1L, std::lround(factor));
        entry = entry.left(equals + 1) + QByteArray::number(static_cast<qlonglong>(whole));
    }
    return entries.join(';');
}

void KeepScaleWhole() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Qt takes these as they stand, past the rounding policy.
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(variable)) qputenv(variable, RoundedScaleFactors(qgetenv(variable)));
}
