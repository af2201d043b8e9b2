#pragma once

#include "config/servo_session.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <utility>

/// Writes the same settings to several servos at once, without widgets.
///
/// Each servo gets its settings one after another, each written, saved and
/// read back before the next is sent, as a load writes one servo; the
/// servos go side by side, one transaction in flight for each, so that a
/// servo waits for its slot while the others' frames go out. A write counts
/// as confirmed only by its own servo's read-back; slots that answer to one
/// ID all take the frames sent to it, and the write is confirmed only when
/// every one of them holds it. A servo that falls silent on the way keeps
/// what it was sent; the others go on. Nothing is sent to a servo that is
/// not among the targets.
class BusWriter : public QObject
{
    Q_OBJECT

public:
    /// One servo written to: its ID, the slots that answer to it, and what
    /// became of its settings, as a load's report.
    struct Target
    {
        std::uint16_t app_id = 0;
        QList<int> slots_answering;
        ServoSession::LoadReport report;
    };

    /// What one servo is to be written: its ID and its settings, in order.
    struct Order
    {
        std::uint16_t app_id = 0;
        QList<std::pair<std::uint8_t, int>> writes;
    };

    explicit BusWriter(ServoSession &session, QObject *parent = nullptr);

    /// Writes \a writes to each servo in \a app_ids (heard on the line now);
    /// \a name names the writes in the reports.
    void start(const QList<std::uint16_t> &app_ids, const QString &name,
        const QList<std::pair<std::uint8_t, int>> &writes);
    /// Writes each servo of \a orders its own settings (a servo given none
    /// is sent nothing); \a name names the writes in the reports.
    void start(const QList<Order> &orders, const QString &name);
    /// Every target's settings were sent and answered, or given up.
    bool finished() const;
    QList<Target> targets() const;

    /// A frame's share of the bus's time, for the frames waiting ahead.
    static constexpr int QUEUED_FRAME_MS = 40;

    /// How long a read-back may go unanswered, besides its wait in the queue.
    void set_read_patience(int ms) { read_patience_ms = ms; }

signals:
    void progress();
    void finished_writing();

private:
    struct InFlight
    {
        std::uint8_t item = 0;
        int value = 0;
        /// Since the transaction was queued.
        QElapsedTimer queued;
        /// How long its read-back may take: the read patience, and the
        /// frames that were waiting ahead of it.
        int patience_ms = 0;
        /// The slots that have not answered the read-back yet.
        QList<int> waiting;
        /// What each slot that answered holds.
        QList<int> held;
    };
    struct Writing
    {
        Target target;
        std::optional<InFlight> in_flight;
    };

    void send_next(Writing &writing);
    void end_in_flight(Writing &writing, ServoSession::Outcome outcome);
    void take_response(std::uint16_t app_id, int slot, std::uint8_t item, int value);
    void take_heard();
    void look();
    void check_finished();

    ServoSession &session;
    QList<Writing> writings;
    bool writing = false;
    bool done = false;
    int read_patience_ms;
    QTimer clock;
};
