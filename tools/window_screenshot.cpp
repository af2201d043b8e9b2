/*
 * Clicks the window's connect button, then polls from a timer until the values are read or the
 * time is up. Each outcome goes through finish(), which turns it into the exit code.
 */
#include "tools/window_screenshot.h"

#include "app/servo_window.h"
#include "config/parameter_items.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int CHECK_INTERVAL_MS = 50;

void finish(int code, const QString &message)
{
    if (!message.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(message));
    QCoreApplication::exit(code);
}

} // namespace

void screenshot_when_read(servoWindow *window, const QString &path, int timeout_ms)
{
    auto *connect_button = window->findChild<QPushButton *>(QStringLiteral("button_connect"));
    if (!connect_button)
        return finish(1, QStringLiteral("no Connect button"));
    connect_button->click();

    auto *check = new QTimer(window);
    const QDeadlineTimer deadline(timeout_ms);
    // The lambda outlives this function, so it copies what it uses, the deadline included.
    QObject::connect(check, &QTimer::timeout, window, [=] {
        const bool all_read = window->attached_app_id() != 0
            && window->session().read_position() == READ_SEQUENCE_END;
        // Values complete at the first check after the deadline still count, as all_read is looked
        // at first.
        if (!all_read && !deadline.hasExpired())
            return;
        // Stopped first, so that no later tick can finish a second time.
        check->stop();
        if (!all_read)
            return finish(1,
                QStringLiteral("the servo's values were not all read within %1 ms")
                    .arg(timeout_ms));
        if (!window->grab().save(path, "PNG"))
            return finish(1, QStringLiteral("cannot write %1").arg(path));
        finish(0, QString());
    });
    check->start(CHECK_INTERVAL_MS);
}
