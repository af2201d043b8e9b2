/*
 * Sends bus traces to Qt's debug log, frames as hexadecimal.
 */
#include "config/trace.h"

#include "link/bus_frame.h"

Q_LOGGING_CATEGORY(lcServoTrace, "servoconfig.trace", QtWarningMsg)

void myprint(const QString &text)
{
    qCDebug(lcServoTrace).noquote() << text;
}

void myprint(const char *tag, const QByteArray &frame)
{
    // Tested here so that no hex text is built while tracing is off.
    if (lcServoTrace().isDebugEnabled())
        myprint(QLatin1String(tag) + QString::fromLatin1(BusFrame::to_hex(frame)));
}
