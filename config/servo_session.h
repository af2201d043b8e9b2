#pragma once

#include "config/request_ledger.h"
#include "config/settings_table.h"
#include "link/bus_frame.h"
#include "link/port_diagnosis.h"
#include "link/serial_thread.h"
#include "link/tick_counters.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class BusWriteReplies;
class WriteChain;
class WriteReply;

/// The conversation with the servos on one line, without widgets: which
/// link is current and where it stands, the servos heard, the servo
/// attached and its settings as last read back, the read sequence, the
/// writes in flight and a settings load. The window and the command line
/// both drive it; it says what happened in signals that carry facts, and
/// leaves the sentences to whoever shows them.
///
/// The session owns its link worker, one at a time, and the counts of polls
/// that carry over from one worker to the next. Replies belong to their
/// link: start_link() makes a new link the only one listened to, and nothing
/// an earlier link reported reaches the session afterwards.
class ServoSession : public QObject
{
    Q_OBJECT

public:
    /// Where the link stands, as the worker has reported it.
    enum class LinkState {
        NotConnected, ///< no link yet
        Opening, ///< a worker was started; the port is being opened
        Settling, ///< the port is open; the line settles before the polling
        Polling, ///< the bus is polled
        OpenFailed, ///< the port could not be opened
        Lost, ///< the port failed while open
    };

    /// A servo heard on the bus since the link started.
    struct HeardServo
    {
        std::uint16_t app_id = 0;
        int slot = 0;
        bool silent = false;
    };

    /// Why a request was not sent.
    enum class Refusal {
        None, ///< sent
        NotConnected, ///< no link holds a port
        NoServo, ///< no servo is attached
        NotCurrent, ///< the servo attached has not answered on this link yet
        LineBusy, ///< too many requests wait to be sent already
        Loading, ///< a settings load is being written
    };

    /// What became of a write of a setting, its save and its read-back.
    enum class Outcome {
        Confirmed, ///< the read-back holds what was written
        HeldOtherwise, ///< the read-back holds another value
        Superseded, ///< read back while a later write of the same setting waited
        NotConfirmed, ///< sent, but its read-back never came
        NotSent, ///< never left: the link stopped first
    };

    struct WriteReport
    {
        std::uint8_t item = 0;
        int written = 0;
        Outcome outcome = Outcome::Confirmed;
        /// What the read-back holds, when one came.
        int held = 0;
    };

    /// A settings file being written, or what became of it.
    struct LoadReport
    {
        QString file_name;
        int total = 0;
        /// The settings whose transactions have ended, in order.
        QList<WriteReport> done;
        /// The setting being written, if any.
        std::optional<std::pair<std::uint8_t, int>> in_flight;
        /// What was never sent.
        QList<std::pair<std::uint8_t, int>> not_written;
        /// Every setting was sent and answered.
        bool complete() const
        {
            if (in_flight || !not_written.isEmpty())
                return false;
            for (const WriteReport &write : done)
                if (write.outcome == Outcome::NotConfirmed || write.outcome == Outcome::NotSent)
                    return false;
            return true;
        }
    };

    /// Why the attached servo was let go.
    enum class Detach {
        Silent, ///< its slot missed five polls in a row
        NotOnLink, ///< another servo answered on a new link before it did
        LinkFailed, ///< the port was lost or could not be opened
        Picked, ///< the user chose another servo
    };

    /// Requests waiting to be sent beyond which a control sends nothing more:
    /// about a second of the bus's time. The read sequence asks one item at a
    /// time and is never held back.
    static constexpr int MAX_WAITING_REQUESTS = 30;
    /// How long a read may go unanswered before it counts as lost: far more
    /// than a servo needs even when all 32 slots answer (one poll a second).
    static constexpr int READ_PATIENCE_MS = 5000;
    /// A frame's share of the bus's time, for the frames waiting ahead of a
    /// write to another servo: its read-back may take that much longer.
    static constexpr int QUEUED_FRAME_MS = 40;

    /// A session whose link workers \a make_link makes (real ones when it is
    /// empty).
    explicit ServoSession(LinkMaker make_link = {}, QObject *parent = nullptr);
    ~ServoSession() override;

    // The link.

    /// Lets go of the worker made before (drop_link()), makes one for \a
    /// port_name and starts it; from now on the session talks through it
    /// and listens to it alone. A servo attached before keeps its place but
    /// its values are not current until it answers on this link.
    void start_link(const QString &port_name);
    /// Stops the current link (see SerialThread::stop()), takes in what it
    /// reported before it stopped, and ends what was in flight on it: writes
    /// that left are "not confirmed", the rest "not sent", the requests that
    /// never left are told by requests_dropped(), and a load stops. The
    /// worker stays, finished.
    void stop_link();
    /// Stops the link and lets go of its worker, waiting until it has closed
    /// its port.
    void drop_link();
    /// The worker made last, running or finished; nullptr before the first
    /// start_link() and after drop_link().
    SerialThread *worker() const { return owned_link.get(); }
    LinkState link_state() const { return link_now; }
    QString port_name() const;
    /// What the link reported of its port's failure: why it could not be
    /// opened, or that it was lost; nothing until either happens on the
    /// current link.
    const std::optional<LinkFailure> &link_failure() const { return failure; }
    /// What is left of the settling wait.
    qint64 settle_left_ms() const;
    /// A link holds its port and takes requests.
    bool link_running() const;

    // The servos.

    /// The servos heard since the link started, one per slot at the most, in
    /// slot order: a slot whose servo answers to a new ID lists that one.
    QList<HeardServo> servos_heard() const;
    /// The slots heard answering to one application ID, for each ID that
    /// more than one slot answers to: a write to that ID reaches all of them.
    QMap<std::uint16_t, QList<int>> shared_ids() const;

    /// The attached servo's application ID; 0 when none is attached.
    std::uint16_t attached_app_id() const { return appID; }
    /// The slot the attached servo answered on.
    int attached_slot() const { return attached_phy_slot; }
    /// The attached servo has answered on the current link: its values are current.
    bool attached_current() const { return appID != 0 && heard_on_link; }
    /// Counts attachments: whatever was shown of a servo belongs to the
    /// attachment it was read in.
    quint64 attachment() const { return attachment_count; }
    /// Index in the read sequence of the item whose response is awaited;
    /// READ_SEQUENCE_END when done.
    int read_position() const { return servo_param_fsm; }
    /// A current servo with every value of its read sequence in.
    bool all_values_read() const;
    /// The attached servo's settings as last read back, by item.
    QMap<std::uint8_t, int> values() const { return servo_values; }
    /// The servo that values() and the values shown belong to: the one
    /// attached, or once it is let go the one attached last, until another
    /// is attached. 0 before the first attachment.
    std::uint16_t values_app_id() const { return values_servo; }
    /// The slot that servo answered on.
    int values_slot() const { return values_servo_slot; }
    /// The attached servo has not answered the read sequence for a while.
    bool reads_unanswered() const { return reads_stalled; }

    /// The user chose another servo: its values are read afresh.
    void pick(std::uint16_t app_id, int slot);

    // The whole bus, only when asked for.

    /// Polls every slot outside the round once, so that every servo on the
    /// line is heard within 32 cycles; sweep_finished() follows.
    void sweep();
    /// Asks servo \a app_id, which is not the attached one, for \a item; its
    /// answer comes as response_heard(). False, and nothing sent, without a
    /// running link or for the attached servo, whose reads are the session's.
    bool read_other(std::uint16_t app_id, std::uint8_t item);
    /// Writes \a value to setting \a item of servo \a app_id, saves it and
    /// reads it back, as one transaction of the link. Every slot that
    /// answers to the ID takes it, and the reply is confirmed only when each
    /// of them holds it (see BusWriteReplies); the read-backs come as
    /// response_heard() too. Without a running link, or for ID 0, the reply
    /// comes back refused.
    WriteReply *write_other(std::uint16_t app_id, std::uint8_t item, int value);

    // Requests to the attached servo.

    /// Whether a request would be sent now, and why not.
    Refusal can_send() const;
    /// Writes \a value to setting \a item, saves it and reads it back; the
    /// reply says what became of it (config/write_reply.h). A write that
    /// would not be sent now (can_send()) comes back finished, refused.
    WriteReply *write_setting(std::uint8_t item, int value);
    /// Moves the servo (TRESK_LEFT, TRESK_CENTER, TRESK_RIGHT); not saved.
    Refusal move_to(std::uint8_t position);
    /// Requests that wait to be sent.
    int waiting_requests() const;

    // Settings loads.

    /// Writes \a writes one after another, each saved and read back before
    /// the next is sent (a WriteChain of write_setting()'s replies); \a
    /// file_name names the load in its reports.
    Refusal start_load(const QString &file_name, const QList<std::pair<std::uint8_t, int>> &writes);
    /// The load being written, if any.
    std::optional<LoadReport> load() const;

    /// Lets go of the attached servo as though its slot fell silent.
    void servo_silent();

    /// How long a read may go unanswered; READ_PATIENCE_MS unless a test
    /// that plays the servo by hand wants another.
    void set_read_patience(int ms);

signals:
    void link_state_changed();
    void servos_heard_changed();
    /// Every slot has been polled once since sweep().
    void sweep_finished();
    /// A response from any servo on the link, the attached one or another.
    void response_heard(std::uint16_t app_id, int slot, std::uint8_t item, int value);
    /// Another servo is being attached than the one whose values were held
    /// (values_app_id()): what was shown of those belongs to no servo any
    /// more. attached() follows.
    void values_replaced();
    /// A servo was attached, or the one attached answered on a new link:
    /// its values are cleared and read afresh, from the first.
    void attached(std::uint16_t app_id, int slot);
    /// A new link: the attached servo's values are not current until it answers.
    void values_stale();
    /// The attached servo was let go.
    void detached(std::uint16_t app_id, int slot, ServoSession::Detach why);
    /// A response to be shown: from the attached servo, or from a servo that
    /// is about to be attached, or from ID 0 while none is.
    void value_shown(std::uint8_t item, int value);
    /// The read sequence moved on (or reached its end).
    void read_progress();
    /// The attached servo has not answered its reads for a while; asked again.
    void reads_unanswered_changed();
    /// A load moved on: a setting was sent.
    void load_progress(const ServoSession::LoadReport &load);
    /// A load ended, whole or stopped; the session holds no load any more.
    void load_finished(const ServoSession::LoadReport &load);
    /// The link stopped with \a frames still waiting to be sent, oldest
    /// first: they never left.
    void requests_dropped(const QList<QByteArray> &frames);

private:
    friend class ServoSessionFeed;

    // What the link reports.

    /// One valid reply, as the worker passes it on.
    void receive(const QByteArray &frame);
    /// \a slot missed its fifth poll in a row; \a own_count: all five were
    /// the current link's.
    void slot_silent(int slot, bool own_count);

    void use_link(SerialThread *link);
    void link_opened();
    void link_polling();
    void link_open_failed(const OpenFailure &why);
    void link_lost(const PortLoss &loss);
    void set_link_state(LinkState state);

    void note_heard(std::uint16_t app_id, int slot);
    void attach(std::uint16_t app_id, int slot);
    void detach(Detach why);
    void handle_response(const QByteArray &frame);
    void auto_read_servo_params();
    void queue_read(std::uint8_t item);
    void watch_reads();
    void reads_overdue();
    void queue(const QByteArray &frame);
    void end_transaction(const WriteReport &report, quint64 id);
    void end_all_transactions();
    void stop_load();
    qint64 now() const { return clock.elapsed(); }

    LinkMaker make_link;
    /// Outlive every worker: each new one carries on with these counts.
    TickCounters tick_counter;
    /// Declared after the counts that it uses, so that it goes first.
    std::unique_ptr<SerialThread> owned_link;
    /// The worker talked through; none once it is stopped.
    SerialThread *current_link = nullptr;
    QString current_port;
    int link_generation = 0;
    LinkState link_now = LinkState::NotConnected;
    std::optional<LinkFailure> failure;
    QElapsedTimer settling_since;

    std::array<std::optional<HeardServo>, BusFrame::SLOT_COUNT> heard;

    std::uint16_t appID = 0;
    int attached_phy_slot = 0;
    bool heard_on_link = false;
    quint64 attachment_count = 0;
    int servo_param_fsm = 0;
    QMap<std::uint8_t, int> servo_values;
    std::uint16_t values_servo = 0;
    int values_servo_slot = 0;

    QElapsedTimer clock;
    RequestLedger ledger;
    QTimer read_watch;
    int read_patience_ms = READ_PATIENCE_MS;
    bool reads_stalled = false;

    /// The replies of the attached servo's writes, by their transaction in
    /// the ledger.
    QHash<quint64, QPointer<WriteReply>> replies;
    /// The replies of writes to servos by their ID.
    std::unique_ptr<BusWriteReplies> bus_writes;
    /// The load being written, if any.
    QPointer<WriteChain> settings_load;
};

Q_DECLARE_METATYPE(ServoSession::WriteReport)
Q_DECLARE_METATYPE(ServoSession::LoadReport)
