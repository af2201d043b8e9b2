#pragma once

#include "link/bus_frame.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <optional>

class ServoSession;

/// Reads the nine settings of every servo on the session's line at once,
/// without widgets; only when the whole bus is asked for.
///
/// The bus is swept first, so that every servo is heard within 32 cycles.
/// Each servo then has one read outstanding at a time: it answers its oldest
/// read when its slot is polled, so reads for different servos go out while
/// the others wait for their slot, and the nine values of many servos take
/// about as many cycles as nine polls of each slot. The attached servo is
/// read by the session's own read sequence; its answers are taken in here
/// like every other's. Two slots answering to one ID both answer each read
/// sent to that ID: a read is done once every such slot has answered it.
class BusReader : public QObject
{
    Q_OBJECT

public:
    /// A servo heard on the line, by slot.
    struct Servo
    {
        std::uint16_t app_id = 0;
        int slot = 0;
        bool silent = false;
        /// Its settings as read on this link, by item.
        QMap<std::uint8_t, int> values;
        /// Every one of the nine settings is in.
        bool complete() const;
    };

    /// How long after the sweep's last poll its answers are still waited for.
    static constexpr int SWEEP_MARGIN_MS = 300;

    explicit BusReader(ServoSession &session, QObject *parent = nullptr);

    /// Reads only the servos with these IDs; every servo when empty (the
    /// default). Set before start().
    void set_wanted(const QList<std::uint16_t> &app_ids) { wanted = app_ids; }
    /// The servo is one to read.
    bool is_wanted(std::uint16_t app_id) const
    {
        return wanted.isEmpty() || wanted.contains(app_id);
    }

    /// Sweeps the bus and reads every servo heard, from now until each has
    /// answered or fallen silent.
    void start();
    /// The sweep is over and every servo that answers has been read.
    bool finished() const { return done; }

    /// The servos heard since start(), in slot order.
    QList<Servo> servos() const;

    /// How long a read may go unanswered before it is sent again.
    void set_read_patience(int ms) { read_patience_ms = ms; }

signals:
    /// A value came in or the servos heard changed.
    void progress();
    /// finished() became true.
    void finished_reading();

private:
    /// The read that waits for servo \a app_id's answer.
    struct Outstanding
    {
        std::uint8_t item = 0;
        qint64 sent_at = 0;
        /// The slots answering to the ID that have not answered it yet.
        QList<int> waiting;
    };

    void take_heard();
    void take_response(std::uint16_t app_id, int slot, std::uint8_t item, int value);
    void send_reads();
    void resend_overdue();
    void check_finished();
    std::optional<std::uint8_t> next_item(std::uint16_t app_id) const;
    QList<int> answering_slots(std::uint16_t app_id) const;

    ServoSession &session;
    QList<std::uint16_t> wanted;
    std::array<std::optional<Servo>, BusFrame::SLOT_COUNT> heard;
    QMap<std::uint16_t, Outstanding> outstanding;
    bool reading = false;
    bool swept = false;
    bool done = false;
    int read_patience_ms;
    QElapsedTimer clock;
    QTimer patience;
};
