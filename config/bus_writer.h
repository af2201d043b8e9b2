#pragma once

#include "config/servo_session.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <utility>

/// Writes the same settings to several servos at once, without widgets.
///
/// Each servo gets its settings one after another, each next write started
/// from the reply of the one before (ServoSession::write_other()), as a
/// load writes one servo; the servos go side by side, one write in flight
/// for each, so that a servo waits for its slot while the others' frames go
/// out. The replies decide what became of each write: confirmed only by
/// the read-backs of every slot that answers to the servo's ID. A servo
/// that falls silent on the way keeps what it was sent; the others go on.
/// Nothing is sent to a servo that is not among the targets.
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

signals:
    void progress();
    void finished_writing();

private:
    struct Writing
    {
        Target target;
        /// The reply of the write in flight, if any.
        QPointer<WriteReply> in_flight;
    };

    void send_next(int index);
    void take_written(int index, const ServoSession::WriteReport &write);
    void take_heard();
    void look();
    void check_finished();

    ServoSession &session;
    QList<Writing> writings;
    bool writing = false;
    bool done = false;
    /// Servos whose writes could not be sent yet are tried again on it.
    QTimer clock;
};
