#pragma once

#include "link/bus_frame.h"
#include "link/frame_queue.h"
#include "link/port_diagnosis.h"
#include "link/tick_counters.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class QDeadlineTimer;
class QSerialPort;

/// Seconds waited at the top of every bus cycle.
constexpr double TICK_INTERVAL = 0.01;

/// The link worker: owns the serial port of one connection and keeps the bus
/// polled, one frame per cycle.
///
/// run() opens the port, lets the line settle, then repeats the cycle: wait,
/// collect the input (read_input), handle its blocks (take_input), send the
/// next frame (next_frame). A test drives a cycle's logic without a port
/// through link/serial_thread_p.h.
class SerialThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int LINE_RATE = 460800;
    static constexpr int READ_WINDOW_MS = 10;
    static constexpr int SETTLE_MS = 2000;
    static constexpr std::uint64_t INITIAL_TICKS = TickCounters::INITIAL_TICKS;
    static constexpr std::uint64_t TIMEOUT_TICKS = 5;
    /// Read windows per cycle at the most, so that a line that never falls
    /// silent still lets a frame out every cycle and stop() return soon.
    static constexpr int MAX_READ_WINDOWS = 5;

    /// A worker on \a portname that counts its polls in \a ticks, which
    /// outlive it and carry over to the next worker.
    SerialThread(QObject *parent, const QString &portname, TickCounters &ticks);
    /// A worker with counts of its own, every slot starting unseen.
    SerialThread(QObject *parent, const QString &portname);
    ~SerialThread() override;

    /// Clears `running` and blocks until the thread has closed the port and
    /// finished. Returns at once when it has already finished.
    void stop();

    /// Appends a ten-byte request for the worker to send in a coming cycle;
    /// anything of another length is dropped. Never blocks.
    void queue_write(const QByteArray &frame);

    /// Appends ten-byte requests that belong together (a write, its save,
    /// its read-back), to leave in consecutive cycles. Once the first has
    /// gone out, the rest follow even when the worker is stopped meanwhile:
    /// a write is never left without its save. Returns the number of the
    /// first frame (see frames_sent()); nothing is queued, and the number of
    /// the next frame returned, when any frame is not ten bytes long.
    quint64 queue_transaction(const QList<QByteArray> &frames);

    /// How many queued frames have been written to the port: the frames
    /// numbered below it have left, in order.
    quint64 frames_sent() const { return sent.load(); }

    /// The poll scheduler: every active slot once in ascending order, then the
    /// next inactive slot in turn. While a sweep runs, every slot that is not
    /// in the round is polled once first, in ascending order.
    int get_tresk_id();

    /// Asks the scheduler to poll every slot outside the round once, one a
    /// cycle from the next, before it goes on with the round: a bus whose
    /// servos are all wanted is heard whole in 32 cycles, where the round
    /// alone meets its last silent slot only after hundreds. Never blocks;
    /// sweep_finished() follows the sweep's last poll.
    void sweep();

    bool is_running() const { return running.load(); }
    QString port_name() const { return portname; }

    /// The most bytes one cycle's input has held since the worker started: a
    /// line that never falls silent must not make it grow without bound.
    int input_high_water() const { return input_peak.load(); }

    /// What waits in the transmit queue, oldest first.
    QList<QByteArray> queued_frames() const { return txq.snapshot(); }
    /// How many frames wait in the transmit queue.
    int queued_count() const { return txq.size(); }

    /// Polls of \a slot since a block from it was last seen.
    std::uint64_t tick_count(int slot) const { return tick_counter.count(slot); }

signals:
    /// One valid reply, the ten bytes as received.
    void rx_packet(QByteArray frame);
    /// A slot has stopped answering.
    void rx_timeout();
    /// \a slot has missed its fifth poll in a row. \a own_count is true when
    /// all five were this worker's polls, false when the count began under an
    /// earlier worker (on another line, perhaps).
    void slot_timeout(int slot, bool own_count);
    /// The port is open; the line settles before the polling starts.
    void port_opened();
    /// The line has settled: the cycle starts.
    void polling_started();
    /// Every slot outside the round has been polled once since sweep().
    void sweep_finished();
    /// The port could not be opened; \a failure says what is known of why.
    /// The worker finishes.
    void open_failed(OpenFailure failure);
    /// The open port failed (adapter unplugged, I/O error); the worker has
    /// closed it and finishes.
    void port_lost(PortLoss loss);

protected:
    void run() override;

    /// Held by run() from start to end, as by any run() that replaces it;
    /// stop() takes it after waiting, which orders everything the worker did
    /// before whatever the caller does next in a way race checkers can follow
    /// (QThread::wait() of an uninstrumented Qt cannot be).
    std::mutex lifetime;

private:
    friend class SerialThreadSteps;

    /// Cuts one cycle's input into ten-byte blocks, passes valid replies on as
    /// rx_packet and raises rx_timeout when the current slot has just missed
    /// its fifth poll in a row; raises slot_timeout when the slot polled last
    /// has, and takes that slot out of the active round.
    void take_input(const QByteArray &rx_frame);
    /// The frame for this cycle: the oldest queued request or an idle frame,
    /// addressed to the slot the scheduler picks, with its checksum filled in.
    QByteArray next_frame();

    /// Cycles go on while running, and after a stop until an open
    /// transaction is out.
    bool cycling() const { return running || transaction_open; }
    bool open_port();
    bool settle();
    bool read_input(QByteArray &rx_frame);
    bool read_window(QByteArray &rx_frame, const QDeadlineTimer &end);
    bool write_frame(const QByteArray &frame);
    bool port_failed() const;
    void lose_port();
    void close_port();

    QString portname;
    QSerialPort *ser = nullptr;
    /// Why the device's lock was refused when the port did not open for
    /// that; 0 otherwise.
    int lock_refusal = 0;
    FrameQueue txq;
    std::atomic_bool running{true};
    std::atomic_int input_peak{0};
    std::atomic<quint64> sent{0};
    /// The frame of this cycle came from the queue.
    bool sending_queued = false;
    /// The frame of this cycle has more of its transaction behind it.
    bool transaction_open = false;
    std::bitset<BusFrame::SLOT_COUNT> active_mask;
    int active_counter = 0;
    int inactive_counter = 0;
    std::atomic_bool sweep_asked{false};
    /// The next slot the sweep looks at; -1 while none runs.
    int sweep_next = -1;
    int temp_id = 0;
    /// The slot polled in the previous cycle; -1 before the first poll.
    int last_polled = -1;
    /// Polls of each slot by this worker since it last heard from it.
    std::array<std::uint64_t, BusFrame::SLOT_COUNT> own_polls{};
    TickCounters own_ticks;
    TickCounters &tick_counter;
};

/// Makes a link worker for \a port_name that counts its polls in \a ticks;
/// whoever asked owns it.
using LinkMaker
    = std::function<std::unique_ptr<SerialThread>(const QString &port_name, TickCounters &ticks)>;
