#pragma once

#include "sim/pty_line.h"
#include "sim/servo_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// One frame the master sent, as the bus heard it.
struct HeardFrame
{
    std::int64_t time_ns; ///< steady clock, nanoseconds since the bus started
    QByteArray bytes;
    /// When its echo and the servos' answers had been written to the line, on
    /// the same clock; 0 where not known.
    std::int64_t echoed_ns = 0;
};

/// The half-duplex single-wire bus behind a pseudo-terminal, with virtual
/// servos on it.
///
/// Every byte the master sends comes straight back as its echo; each whole
/// frame is offered to every servo, and a servo whose slot it polls answers
/// right behind the echo. The bus runs on a thread of its own from start()
/// to stop(); every method is safe to call from any thread.
class VirtualBus
{
public:
    VirtualBus();
    ~VirtualBus();
    VirtualBus(const VirtualBus &) = delete;
    VirtualBus &operator=(const VirtualBus &) = delete;

    /// Opens a fresh pseudo-terminal and starts serving it.
    bool start();
    /// Stops serving and closes the line.
    void stop();

    /// The path the program under test opens.
    QString port_path() const;

    /// Puts a servo on the bus; returns its index for the calls below.
    int add_servo(int slot, std::uint16_t app_id);
    /// How many servos are on the bus; their indexes run from 0.
    int servo_count() const;

    /// Runs \a action on servo \a index under the bus's lock.
    void with_servo(int index, const std::function<void(ServoModel &)> &action);
    /// A copy of servo \a index as it is now.
    ServoModel servo(int index) const;

    void set_silent(int index, bool silent);
    void power_cycle(int index);
    void set_bad_checksums(int index, bool bad);

    /// Whether the master's bytes come back as an echo (a real single-wire bus does).
    void set_echo(bool echo);

    /// Puts raw bytes on the line, as noise would.
    void inject(const QByteArray &bytes);

    /// While held, the bus reads nothing from the line, as a stopped
    /// servo-sim or a stalled adapter: what the master sends piles up, and
    /// comes back all at once, echo and answers, when the hold ends.
    void set_held(bool held);

    /// The adapter is pulled out: the line closes under the program.
    void unplug();

    /// Nanoseconds since the bus started, on the clock of HeardFrame::time_ns.
    std::int64_t elapsed_ns() const;

    /// Every frame heard since the start or the last clear.
    QList<HeardFrame> heard() const;
    void clear_heard();

    /// Called on the bus's thread for every frame heard and every answer
    /// given; set it before start().
    void set_observer(std::function<void(const HeardFrame &, const QList<QByteArray> &)> observer);

private:
    void serve();
    void take_bytes(const QByteArray &bytes);
    void write_line(const QByteArray &bytes);

    mutable std::mutex mutex;
    PtyLine line;
    std::vector<ServoModel> servos;
    QByteArray pending;
    QList<HeardFrame> log;
    std::function<void(const HeardFrame &, const QList<QByteArray> &)> watcher;
    bool echo = true;
    std::atomic_bool held{false};
    std::thread worker;
    int wake_pipe[2] = {-1, -1};
    std::atomic<std::int64_t> started_ns{0};
};
