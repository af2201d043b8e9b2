#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

/// Scales the window to the screen's pixel density. Call before the
/// QApplication is made.
///
/// Qt 6 always scales windows by the screen's scale factor, fractional
/// factors (1.25, 1.5) as they are. Qt 5 scales only when asked to, and then
/// rounds the factor to a whole number; unasked, it shows the window at half
/// its size on a screen of double density. Both now draw it alike.
inline void scale_to_screen()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
}
