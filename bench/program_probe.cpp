// Loaded into the real servo-config (or the demo) with LD_PRELOAD by
// servo-bench; inert unless SERVO_BENCH_PROBE_FD is set. Writes
// "<event> <value>" lines to that descriptor, times on CLOCK_MONOTONIC in
// nanoseconds:
//
//   loaded      the program's libraries are loaded (before main)
//   shown       the window's show event has been handled
//   mapped      the window system has mapped and exposed the window
//   painted     the window has first been painted
//   gl          1 when a GL implementation was mapped at the first paint, else 0
//   connected   "Connect" was clicked (SERVO_BENCH_PROBE_ACTION=connect)
//   frame       a bus frame left through write(), one line each, at exit
//
// SERVO_BENCH_PROBE_ACTION=close (the default) closes the window the way a
// user would once it is painted, so the program ends through its own closing
// path; "connect" clicks "Connect" instead and leaves the program running.

#include "support/gl_libraries.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace {

/// Frames remembered for the report at exit: an hour of cycles.
constexpr std::size_t MAX_FRAMES = 1 << 18;
constexpr std::size_t FRAME_SIZE = 10;
constexpr unsigned char FRAME_MARKER = 0x08;

int report_fd()
{
    static const int fd = [] {
        const char *text = std::getenv("SERVO_BENCH_PROBE_FD");
        return text ? std::atoi(text) : -1;
    }();
    return fd;
}

bool connect_wanted()
{
    const char *action = std::getenv("SERVO_BENCH_PROBE_ACTION");
    return action && std::strcmp(action, "connect") == 0;
}

std::int64_t now_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

using WriteFunction = ssize_t (*)(int, const void *, size_t);

WriteFunction real_write()
{
    static const auto function = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    return function;
}

void report(const char *event, long long value)
{
    if (report_fd() < 0)
        return;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", event, value);
    if (length > 0 && real_write()(report_fd(), line, static_cast<size_t>(length)) < 0)
        return;
}

std::array<std::int64_t, MAX_FRAMES> frame_times;
std::atomic<std::size_t> frames_written{0};

class WindowWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !mapped && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            mapped = true;
            report("mapped", now_ns());
        }
        if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            report("shown", now_ns());
        } else if (event->type() == QEvent::Paint && shown && !painted) {
            painted = true;
            report("painted", now_ns());
            report("gl", mapped_gl_implementations().isEmpty() ? 0 : 1);
            if (connect_wanted())
                QTimer::singleShot(0, window, [window] { click_connect(window); });
            else
                QTimer::singleShot(0, window, &QWidget::close);
        }
        return false;
    }

private:
    static void click_connect(QWidget *window)
    {
        if (auto *button = window->findChild<QAbstractButton *>(QStringLiteral("button_connect"))) {
            report("connected", now_ns());
            button->click();
        }
    }

    bool shown = false;
    bool mapped = false;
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
    report("loaded", now_ns());
}

// The worker has stopped by now: the window stops it as it closes.
__attribute__((destructor)) void report_frames()
{
    const std::size_t count = std::min(frames_written.load(), MAX_FRAMES);
    for (std::size_t i = 0; i < count; ++i)
        report("frame", frame_times[i]);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_windows)

// Every bus frame leaves through one write() of ten bytes that begins with
// the frame marker: its time is the tool's own view of the cycle.
extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    if (report_fd() >= 0 && size == FRAME_SIZE
        && *static_cast<const unsigned char *>(data) == FRAME_MARKER) {
        const std::size_t index = frames_written.fetch_add(1, std::memory_order_relaxed);
        if (index < MAX_FRAMES)
            frame_times[index] = now_ns();
    }
    return real_write()(fd, data, size);
}
