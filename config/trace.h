#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

/// Bus traces: attach, detach, every response shown and every read request
/// sent ("R:" / "T:" followed by the bytes in hexadecimal). Off unless the
/// category is switched on with Qt's logging rules, for example
/// QT_LOGGING_RULES="servoconfig.trace.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcServoTrace)

void myprint(const QString &text);
void myprint(const char *tag, const QByteArray &frame);
