#include "app/desktop_session.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

/// A message of Qt's, held back with where it came from.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

// One application object is made per process, so one watch at a time.
const char *watching_program = nullptr;
QtMessageHandler handed_on = nullptr;
QList<HeldMessage> held_messages;

void hold_or_explain(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        held_messages.append(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Qt's platform plugin found no display: the only fatal report an
    // application object gives as it is made.
    const QString sentence
        = QStringLiteral("%1: the window needs a desktop session, and no display could be "
                         "opened here. servoctl does what the window does without one, in a "
                         "terminal or over SSH: try 'servoctl --help'.\n")
              .arg(QLatin1String(watching_program));
    std::fputs(sentence.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    // The half-made application object is left as it is: nothing of it may run.
    std::_Exit(NO_DESKTOP_EXIT_CODE);
}

} // namespace

DesktopSessionNeeded::DesktopSessionNeeded(const char *program)
{
    watching_program = program;
    handed_on = qInstallMessageHandler(hold_or_explain);
}

void DesktopSessionNeeded::found()
{
    if (!std::exchange(watching, false))
        return;
    qInstallMessageHandler(handed_on);
    const QList<HeldMessage> messages = std::exchange(held_messages, {});
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(
            message.file, message.line, message.function, message.category);
        if (handed_on)
            handed_on(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    }
    watching_program = nullptr;
}
