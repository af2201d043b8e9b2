// Loaded into the real servo-config with LD_PRELOAD by the start-up
// measurement of servo-bench; inert unless SERVO_BENCH_PROBE_FD is set.
// Writes "<event> <CLOCK_MONOTONIC ns>" lines to that descriptor when the
// program's libraries are loaded, when its window has been shown and when the
// window has first been painted, then closes the window the way a user
// would, so the program ends through its own closing path.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

int report_fd()
{
    static const int fd = [] {
        const char *text = std::getenv("SERVO_BENCH_PROBE_FD");
        return text ? std::atoi(text) : -1;
    }();
    return fd;
}

void report(const char *event)
{
    if (report_fd() < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", event,
        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (length > 0 && ::write(report_fd(), line, static_cast<size_t>(length)) < 0)
        return;
}

class WindowWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            report("shown");
        } else if (event->type() == QEvent::Paint && shown && !painted) {
            painted = true;
            report("painted");
            QTimer::singleShot(0, window, &QWidget::close);
        }
        return false;
    }

private:
    bool shown = false;
    bool painted = false;
};

void watch_windows()
{
    if (report_fd() >= 0)
        QCoreApplication::instance()->installEventFilter(
            new WindowWatcher(QCoreApplication::instance()));
}

__attribute__((constructor)) void libraries_loaded()
{
    report("loaded");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_windows)
