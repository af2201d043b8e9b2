#pragma once

#include "cli/exit_code.h"
#include "config/servo_session.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class BusReader;
class Terminal;
struct Invocation;

/// The servos on one port, reached through the session and the link worker
/// that the window uses: the link is started on the port, the servo found
/// and its values read; then the command does its part, and finish() stops
/// the link, a write that has left being followed by its save.
class ServoLine
{
public:
    /// Reads of the attached servo may go unanswered this long before it
    /// counts as not answering: the session asks again after
    /// READ_PATIENCE_MS, so two askings went unanswered.
    static constexpr int READ_STALL_MS = 2 * ServoSession::READ_PATIENCE_MS;
    /// Polls of every slot before a scan ends.
    static constexpr int SCAN_SWEEPS = 2;
    /// How often a wait looks at the clock, the signals and the progress.
    static constexpr int LOOK_MS = 50;

    ServoLine(const Invocation &invocation, Terminal &terminal);
    ~ServoLine();
    ServoLine(const ServoLine &) = delete;
    ServoLine &operator=(const ServoLine &) = delete;

    ServoSession &session() { return conversation; }

    /// Starts the link and waits until the servo asked for (or else the
    /// first one that answers) is attached with its nine values read. Ok, or
    /// what went wrong, reported.
    ExitCode reach_servo();

    /// As reach_servo(), for a command that writes to the servo: the bus is
    /// swept once at the start, and the servo counts as reached only once
    /// the sweep is over, so that every slot that answers to its ID has been
    /// heard before anything is sent.
    ExitCode reach_servo_to_write();

    /// The slots that answer to the attached servo's ID when more than one
    /// does (a write to it reaches them all); empty otherwise.
    QList<int> slots_sharing_id() const;
    /// Reports the slots that share the attached servo's ID, when it is
    /// known that more than one does.
    void report_shared_id();

    /// Starts the link and reads every servo asked for (--all, or --ids) with
    /// \a reader: the sweep must end within the wait, and the reading go on
    /// while values come in. Ok, or what went wrong, reported.
    ExitCode read_bus(BusReader &reader);

    /// Starts the link and listens until every slot has been polled
    /// SCAN_SWEEPS times, or the wait is over. Ok, or what went wrong,
    /// reported.
    ExitCode listen();

    /// A verdict: nothing while the wait goes on, or how it ends.
    using Verdict = std::function<std::optional<ExitCode>()>;

    /// Runs the event loop until \a verdict gives an end, showing \a
    /// progress meanwhile. A port that fails or a signal ends it first,
    /// reported.
    ExitCode wait(const Verdict &verdict, const std::function<QString()> &progress);
    /// While a wait runs, judges its verdict as soon as the event loop is
    /// free rather than at the next tick of its clock: for what the verdict
    /// waits on that the session does not report.
    void look_soon();

    /// Stops the link. Ok, or the port lost meanwhile, reported.
    ExitCode finish();

private:
    void start_link();
    void pick_asked_servo();
    bool asked_servo_attached() const;
    std::optional<ExitCode> reached() const;
    QString reaching_progress() const;
    std::optional<ExitCode> bus_read(const BusReader &reader) const;

    const Invocation &asked;
    Terminal &terminal;
    ServoSession conversation;
    QDeadlineTimer deadline;
    /// Since the asked servo was attached or its reads last moved on.
    QElapsedTimer since_read;
    /// The servo asked for (or the first that answered), once attached.
    std::optional<std::uint16_t> seen_app_id;
    /// What look_soon() does while a wait runs.
    std::function<void()> soon_look;
};
