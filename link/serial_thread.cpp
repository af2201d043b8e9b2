#include "link/serial_thread.h"

#include "link/console.h"
#include "link/device_lock.h"
#include "link/port_diagnosis.h"

#include <QDeadlineTimer>
#include <QSerialPort>

#include <cerrno>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {

// The failures cross to the listener's thread as queued deliveries.
void register_failures()
{
    qRegisterMetaType<OpenFailure>();
    qRegisterMetaType<PortLoss>();
}

} // namespace

SerialThread::SerialThread(QObject *parent, const QString &portname, TickCounters &ticks)
    : QThread(parent)
    , portname(portname)
    , tick_counter(ticks)
{
    register_failures();
}

SerialThread::SerialThread(QObject *parent, const QString &portname)
    : QThread(parent)
    , portname(portname)
    , tick_counter(own_ticks)
{
    register_failures();
}

SerialThread::~SerialThread()
{
    stop();
}

void SerialThread::stop()
{
    running = false;
    wait();
    const std::lock_guard<std::mutex> finished(lifetime);
}

void SerialThread::queue_write(const QByteArray &frame)
{
    if (frame.size() == BusFrame::SIZE)
        txq.push(frame);
}

quint64 SerialThread::queue_transaction(const QList<QByteArray> &frames)
{
    for (const QByteArray &frame : frames)
        if (frame.size() != BusFrame::SIZE)
            return txq.push_transaction({});
    return txq.push_transaction(frames);
}

void SerialThread::sweep()
{
    sweep_asked = true;
}

int SerialThread::get_tresk_id()
{
    if (sweep_asked.exchange(false))
        sweep_next = 0;
    while (sweep_next >= 0 && sweep_next < BusFrame::SLOT_COUNT) {
        const int slot = sweep_next++;
        if (!active_mask.test(slot))
            return slot;
    }
    if (sweep_next >= 0) {
        sweep_next = -1;
        emit sweep_finished();
    }
    for (;;) {
        while (active_counter < BusFrame::SLOT_COUNT) {
            const int slot = active_counter++;
            if (active_mask.test(slot))
                return slot;
        }
        active_counter = 0;
        while (inactive_counter < BusFrame::SLOT_COUNT) {
            const int slot = inactive_counter++;
            if (!active_mask.test(slot))
                return slot;
        }
        inactive_counter = 0;
    }
}

void SerialThread::take_input(const QByteArray &rx_frame)
{
    const int polled = last_polled;
    for (int start = 0; start < rx_frame.size(); start += BusFrame::SIZE) {
        // The first block of a cycle is our own echo on the half-duplex line.
        if (start == 0 || rx_frame.size() - start < BusFrame::SIZE
            || BusFrame::byte_at(rx_frame, start) != BusFrame::MARKER)
            continue;

        const QByteArray block = rx_frame.mid(start, BusFrame::SIZE);
        // Any block from a slot proves the slot alive, even one whose checksum fails.
        temp_id = BusFrame::phyid_index(BusFrame::byte_at(block, BusFrame::OFFSET_PHYID));
        active_mask.set(temp_id);
        tick_counter.heard(temp_id);
        own_polls[static_cast<std::size_t>(temp_id)] = 0;
        if (BusFrame::crc_check(block, BusFrame::SIZE) == 0
            && BusFrame::byte_at(block, BusFrame::OFFSET_PRIM) != BusFrame::PRIM_IDLE)
            emit rx_packet(block);
    }
    if (tick_counter.count(temp_id) == TIMEOUT_TICKS)
        emit rx_timeout();
    // The slot polled last has just missed its fifth poll in a row, whatever
    // else the input held. It goes back to the inactive scan: a slot made
    // active by noise or by a backlog of echoes costs five polls, not a share
    // of every round for good; a servo that comes back is found again there.
    if (polled >= 0 && tick_counter.count(polled) == TIMEOUT_TICKS) {
        active_mask.reset(static_cast<std::size_t>(polled));
        emit slot_timeout(polled, own_polls[static_cast<std::size_t>(polled)] >= TIMEOUT_TICKS);
    }
}

QByteArray SerialThread::next_frame()
{
    const std::optional<FrameQueue::Taken> taken = txq.try_pop();
    QByteArray frame = taken ? taken->frame : BusFrame::idle_frame();
    sending_queued = taken.has_value();
    transaction_open = taken && taken->continues;
    temp_id = get_tresk_id();
    last_polled = temp_id;
    tick_counter.polled(temp_id);
    ++own_polls[static_cast<std::size_t>(temp_id)];
    BusFrame::address(frame, temp_id);
    return frame;
}

void SerialThread::run()
{
    const std::lock_guard<std::mutex> living(lifetime);
#ifdef Q_OS_LINUX
    // The cycle's pace is kept by timed waits; the kernel's default slack
    // would let each of them end up to 50 us late.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    console_line(QStringLiteral("Opening %1 at %2 baud").arg(portname).arg(LINE_RATE));
    if (!open_port()) {
        const QSerialPort::SerialPortError error = ser->error();
        const QString system_text = ser->errorString();
        close_port();
        // Stopped before the open was tried is not a failure to open.
        if (running.exchange(false)) {
            console_line(QStringLiteral("Can't open port"));
            emit open_failed(diagnose_open_failure(portname, error, system_text, lock_refusal));
        }
        return;
    }
    emit port_opened();
    // Stopped while the line settled: nothing failed.
    if (!settle()) {
        close_port();
        return;
    }
    // An adapter that vanished while the line settled is a lost port, not
    // one that never opened: the window has to let go of its servo.
    if (!ser->clear(QSerialPort::Input) || port_failed()) {
        lose_port();
        close_port();
        return;
    }
    active_mask.reset();
    emit polling_started();

    // Stopped while a transaction is half out (a write gone, its save not
    // yet): the cycle goes on until the rest of it has left, two cycles at most.
    while (cycling()) {
        QByteArray rx_frame;
        if (!read_input(rx_frame)) {
            lose_port();
            break;
        }
        // Stopped during the wait with nothing half out: no new request begins.
        if (!cycling())
            break;
        // At most MAX_READ_WINDOWS windows of input: a few kilobytes, in an
        // int whatever width the Qt version gives sizes.
        const int input_size = static_cast<int>(rx_frame.size());
        if (input_size > input_peak.load(std::memory_order_relaxed))
            input_peak.store(input_size, std::memory_order_relaxed);
        take_input(rx_frame);
        if (!write_frame(next_frame())) {
            lose_port();
            break;
        }
        if (sending_queued)
            ++sent;
    }
    close_port();
}

bool SerialThread::open_port()
{
    ser = new QSerialPort;
    ser->setPortName(portname);
    ser->setBaudRate(LINE_RATE);
    ser->setDataBits(QSerialPort::Data8);
    ser->setParity(QSerialPort::NoParity);
    ser->setStopBits(QSerialPort::OneStop);
    ser->setFlowControl(QSerialPort::NoFlowControl);
    if (portname.isEmpty())
        return false;
    // A device another program holds is not even opened: opening it would
    // set its line anew and, on closing, clear its exclusive use.
    if (device_lock_holder(port_device_path(portname))) {
        lock_refusal = EWOULDBLOCK;
        return false;
    }
    if (!ser->open(QIODevice::ReadWrite))
        return false;
    // One program per adapter, whatever path names it and whoever runs it:
    // the lock file and the exclusive use the serial facility takes bind
    // neither a second path to the device nor root.
    const int lock_error = lock_device(*ser);
    if (!held_elsewhere(lock_error))
        return true;
    lock_refusal = lock_error;
    ser->close();
    return false;
}

// Gives the adapter and the servo time to settle after the open. Checked in
// short steps so that stop() never has to sit out the whole wait.
bool SerialThread::settle()
{
    const QDeadlineTimer deadline(SETTLE_MS);
    while (!deadline.hasExpired()) {
        if (!running)
            return false;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(10, deadline.remainingTime())));
    }
    return true;
}

// Waits out the cycle's tick, then collects what the line delivered, one
// read window after another, until a window brings nothing. Returns false
// when the port failed.
bool SerialThread::read_input(QByteArray &rx_frame)
{
    // Nothing is read between the tick and the first window, so both pass as
    // one sleep: waking up at the end of the tick would only cost a wake-up.
    // The windows end on a common timeline, so that a late wake-up shortens
    // the next window instead of adding up over the cycle.
    const int tick_ms = qRound(TICK_INTERVAL * 1000);
    QDeadlineTimer window_end(tick_ms + READ_WINDOW_MS, Qt::PreciseTimer);
    for (int window = 0; window < MAX_READ_WINDOWS && cycling(); ++window) {
        const auto before = rx_frame.size();
        if (!read_window(rx_frame, window_end))
            return false;
        if (rx_frame.size() == before)
            break;
        window_end += READ_WINDOW_MS;
    }
    return true;
}

// Lets the window's time pass, then takes in everything that arrived in it:
// one wake-up per window however busy the line, where waiting for each
// arrival (in whole milliseconds) woke up for every chunk and ran long.
// A poll that finds nothing leaves a time-out as the port's error, which
// port_failed() does not count, so the error is never cleared: clearing it
// builds a translated message each time.
bool SerialThread::read_window(QByteArray &rx_frame, const QDeadlineTimer &end)
{
    const qint64 left_ns = end.remainingTimeNSecs();
    if (left_ns > 0)
        QThread::usleep(static_cast<unsigned long>(left_ns / 1000));
    for (;;) {
        if (!ser->waitForReadyRead(0))
            return !port_failed();
        rx_frame += ser->readAll();
    }
}

bool SerialThread::write_frame(const QByteArray &frame)
{
    // Without an event loop nothing leaves Qt's buffer until it is flushed.
    if (ser->write(frame) != frame.size())
        return false;
    return ser->flush() || !port_failed();
}

bool SerialThread::port_failed() const
{
    const QSerialPort::SerialPortError error = ser->error();
    return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

void SerialThread::lose_port()
{
    PortLoss loss;
    loss.port_name = portname;
    loss.device_path = port_device_path(portname);
    loss.error = ser->error();
    if (loss.error != QSerialPort::NoError)
        loss.system_text = system_text_of(ser->errorString());
    running = false;
    emit port_lost(loss);
}

void SerialThread::close_port()
{
    if (!ser)
        return;
    if (ser->isOpen())
        ser->close();
    delete ser;
    ser = nullptr;
}
