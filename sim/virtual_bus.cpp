/*
 * Runs a simulated serial bus on a worker thread that waits on two descriptors: the master end of
 * the pseudo-terminal and a pipe that wakes it to quit. Bytes read from the line go through
 * take_bytes(), which cuts them into frames, lets the servos hear them, and writes echo and
 * answers back. One mutex guards the servos, the log and the writes to the line, so calls from
 * other threads fall between two chunks of input, not inside one. start() and stop() bracket the
 * worker's life, and the line is closed only after the worker has been joined.
 */
#include "sim/virtual_bus.h"

#include "link/bus_frame.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int HANGUP_PAUSE_MS = 20;
constexpr int HOLD_CHECK_MS = 10;

std::int64_t steady_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// pipe2() is Linux only; this is the portable spelling.
bool open_wake_pipe(int fds[2])
{
    // Both ends are made non-blocking, since start() empties the pipe by reading until a read
    // fails; a blocking read would hang there.
    if (::pipe(fds) != 0)
        return false;
    for (int i = 0; i < 2; ++i)
        if (::fcntl(fds[i], F_SETFD, FD_CLOEXEC) != 0
            || ::fcntl(fds[i], F_SETFL, ::fcntl(fds[i], F_GETFL) | O_NONBLOCK) != 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            // Both descriptors are closed by now, but fds still holds their old numbers, so the
            // caller must reset them.
            return false;
        }
    return true;
}

} // namespace

VirtualBus::VirtualBus()
{
    // With -1 in both places start() refuses to run and the destructor closes nothing.
    if (!open_wake_pipe(wake_pipe))
        wake_pipe[0] = wake_pipe[1] = -1;
}

VirtualBus::~VirtualBus()
{
    stop();
    for (int fd : wake_pipe)
        if (fd >= 0)
            ::close(fd);
}

bool VirtualBus::start()
{
    stop();
    std::lock_guard<std::mutex> lock(mutex);
    if (wake_pipe[0] < 0 || !line.open())
        return false;
    char drained[64];
    // A wake byte left over from the last stop() would make the new worker quit at once.
    while (::read(wake_pipe[0], drained, sizeof drained) > 0) { }
    // Half a frame from the previous line must not be joined to the first bytes of this one.
    pending.clear();
    started_ns = steady_ns();
    worker = std::thread(&VirtualBus::serve, this);
    return true;
}

void VirtualBus::stop()
{
    // The mutex is not held here: the worker may need it to finish take_bytes(), and join() would
    // then wait for ever.
    if (worker.joinable()) {
        const char wake = 1;
        while (::write(wake_pipe[1], &wake, 1) < 0 && errno == EINTR) { }
        worker.join();
    }
    std::lock_guard<std::mutex> lock(mutex);
    line.close();
}

void VirtualBus::unplug()
{
    stop();
}

QString VirtualBus::port_path() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return line.slave_path();
}

int VirtualBus::add_servo(int slot, std::uint16_t app_id)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Slots are not checked for duplicates; two servos on one slot both answer a poll, in the
    // order they were added.
    servos.emplace_back(slot, app_id);
    return static_cast<int>(servos.size()) - 1;
}

int VirtualBus::servo_count() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(servos.size());
}

void VirtualBus::with_servo(int index, const std::function<void(ServoModel &)> &action)
{
    std::lock_guard<std::mutex> lock(mutex);
    // The mutex is not recursive, so the action must not call a method of the bus that locks it.
    // An index out of range, negative ones included, makes at() throw.
    action(servos.at(static_cast<size_t>(index)));
}

ServoModel VirtualBus::servo(int index) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return servos.at(static_cast<size_t>(index));
}

void VirtualBus::set_silent(int index, bool silent)
{
    with_servo(index, [silent](ServoModel &servo) { servo.set_silent(silent); });
}

void VirtualBus::power_cycle(int index)
{
    with_servo(index, [](ServoModel &servo) { servo.power_cycle(); });
}

void VirtualBus::set_bad_checksums(int index, bool bad)
{
    with_servo(index, [bad](ServoModel &servo) { servo.set_bad_checksums(bad); });
}

void VirtualBus::set_echo(bool on)
{
    std::lock_guard<std::mutex> lock(mutex);
    echo = on;
}

void VirtualBus::set_held(bool hold)
{
    // This flag is atomic and read by serve() without the mutex.
    held = hold;
}

void VirtualBus::inject(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    write_line(bytes);
}

QList<HeardFrame> VirtualBus::heard() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

void VirtualBus::clear_heard()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
}

void VirtualBus::set_observer(
    std::function<void(const HeardFrame &, const QList<QByteArray> &)> observer)
{
    std::lock_guard<std::mutex> lock(mutex);
    watcher = std::move(observer);
}

void VirtualBus::serve()
{
    const int master = line.master_fd();
    for (;;) {
        pollfd fds[2] = {{master, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
        if (held) {
            // While held, the worker waits on the wake pipe alone, so stop() still gets through at
            // once; the timeout makes it look at the flag again every 10 ms.
            if (::poll(&fds[1], 1, HOLD_CHECK_MS) > 0)
                return;
            continue;
        }
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;

        // A hang-up can arrive together with unread bytes, so the input is still read before the
        // pause.
        bool hung_up = (fds[0].revents & (POLLHUP | POLLERR)) != 0;
        if (fds[0].revents & POLLIN) {
            char buffer[4096];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got > 0)
                take_bytes(QByteArray(buffer, static_cast<int>(got)));
            else if (got < 0 && errno != EAGAIN && errno != EINTR)
                hung_up = true;
        }
        if (hung_up) {
            // Nobody holds the slave end: the master reports a hang-up until
            // somebody opens it, so pause instead of polling it again at once.
            if (::poll(&fds[1], 1, HANGUP_PAUSE_MS) > 0)
                return;
        }
    }
}

void VirtualBus::take_bytes(const QByteArray &bytes)
{
    QList<std::pair<HeardFrame, QList<QByteArray>>> events;
    std::function<void(const HeardFrame &, const QList<QByteArray> &)> observer;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The echo and the answers go out in one write: on the wire the servo
        // answers right behind the request, and a master must never find the
        // echo in one read and the answer only in a later one.
        QByteArray line_bytes = echo ? bytes : QByteArray();
        const int first_heard = static_cast<int>(log.size());
        pending += bytes;
        // What is left over, less than a whole frame, stays in pending for the next call.
        while (pending.size() >= BusFrame::SIZE) {
            // Look for the next frame start when noise has put the bytes out of step.
            if (BusFrame::byte_at(pending, 0) != BusFrame::MARKER) {
                // One byte goes at a time: with four bytes of noise before a ten-byte frame, four
                // rounds drop the noise and the fifth takes the frame.
                pending.remove(0, 1);
                continue;
            }
            const HeardFrame frame{elapsed_ns(), pending.left(BusFrame::SIZE)};
            pending.remove(0, BusFrame::SIZE);
            log.append(frame);

            QList<QByteArray> answers;
            // Each servo hears the frame even after one has answered, because a request can be
            // meant for a servo on another slot.
            for (ServoModel &servo : servos)
                if (const auto answer = servo.hear(frame.bytes))
                    answers.append(*answer);
            // Two frames A and B in one chunk give the line A B, then the answers to A, then those
            // to B.
            for (const QByteArray &answer : answers)
                line_bytes += answer;
            events.append({frame, answers});
        }
        write_line(line_bytes);
        const std::int64_t echoed = elapsed_ns();
        // The lock has been held since first_heard was taken, so these are exactly the frames of
        // this call, and heard() cannot return them without their stamp.
        for (int index = first_heard; index < log.size(); ++index)
            log[index].echoed_ns = echoed;
        for (auto &event : events)
            event.first.echoed_ns = echoed;
        observer = watcher;
    }
    // The observer is called on a copy and outside the lock, so it can use methods that lock, such
    // as servo() or inject().
    if (observer)
        for (const auto &event : events)
            observer(event.first, event.second);
}

void VirtualBus::write_line(const QByteArray &bytes)
{
    if (!line.is_open())
        return;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A write may take just part of the bytes; the loop goes on from where it stopped.
        const ssize_t put = ::write(line.master_fd(), data, static_cast<size_t>(left));
        if (put < 0 && errno == EINTR)
            continue;
        // A full buffer means nobody is reading: the bytes are lost, as on a real line.
        if (put <= 0)
            return;
        data += put;
        left -= put;
    }
}

std::int64_t VirtualBus::elapsed_ns() const
{
    // started_ns is atomic, so this needs no lock and can also be called while the mutex is held,
    // as take_bytes() does.
    return steady_ns() - started_ns;
}
