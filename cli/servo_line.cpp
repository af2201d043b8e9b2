/*
 * Runs one session on one port for the length of a command. Reaching a servo, reading the bus and
 * listening all start the link and then hand wait() a verdict, which is judged in an event loop
 * until it gives an exit code; finish() drops the link afterwards. Two clocks bound the verdicts:
 * the deadline, set as the link starts, limits how long servos may take to be heard, and
 * since_read limits the pause between values once reading is under way. The session's signals
 * restart since_read and bring the next judgement forward.
 */
#include "cli/servo_line.h"

#include "cli/command_line.h"
#include "cli/interruption.h"
#include "cli/servoctl_text.h"
#include "cli/terminal.h"
#include "config/bus_reader.h"
#include "config/parameter_items.h"
#include "link/echoed_text.h"
#include "link/serial_thread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

ServoLine::ServoLine(const Invocation &invocation, Terminal &terminal)
    : asked(invocation)
    , terminal(terminal)
{
    // These connections need no context object: the sender is a member, so they end with the line
    // they refer to.
    QObject::connect(
        &conversation, &ServoSession::servos_heard_changed, [this] { pick_asked_servo(); });
    QObject::connect(&conversation, &ServoSession::attached, [this](std::uint16_t app_id) {
        // The clock restarts for whichever servo is attached, but seen_app_id is set only for one
        // that was asked for, or for any when no ID was given. reached() uses it to tell a servo
        // that went away from one that never answered.
        since_read.start();
        if (!asked.app_id || app_id == *asked.app_id)
            seen_app_id = app_id;
    });
    QObject::connect(&conversation, &ServoSession::read_progress, [this] { since_read.start(); });
}

ServoLine::~ServoLine()
{
    // Stopped in the body, while all members are alive: since_read and seen_app_id are declared
    // after the session and destroyed before it, so a signal sent later would reach dead members.
    conversation.stop_link();
}

void ServoLine::start_link()
{
    // Set before the port is opened, so the opening uses up part of the wait.
    deadline = QDeadlineTimer(asked.wait_ms);
    // A session of its own: every slot starts unheard, as on a fresh bus.
    conversation.start_link(asked.port);
}

ExitCode ServoLine::reach_servo()
{
    start_link();
    return wait([this] { return reached(); }, [this] { return reaching_progress(); });
}

// The sweep polls every slot outside the round once, some 32 cycles: a
// servo that shares the ID is heard by then, where the round alone may take
// hundreds of cycles to meet its slot.
ExitCode ServoLine::reach_servo_to_write()
{
    start_link();
    // Cuts the connection below on return; its lambda writes to a local, which a later sweep's
    // signal would find gone.
    QObject scope;
    QElapsedTimer since_sweep;
    QObject::connect(&conversation, &ServoSession::sweep_finished, &scope,
        [&since_sweep] { since_sweep.start(); });
    conversation.sweep();
    return wait(
        [&]() -> std::optional<ExitCode> {
            const std::optional<ExitCode> end = reached();
            // Holds back only an Ok; failures pass at once. A servo whose values are all read
            // before the sweep ends is kept waiting until the margin after it has passed too,
            // which leaves time for the last answers.
            if (end == ExitCode::Ok
                && !(since_sweep.isValid() && since_sweep.elapsed() >= BusReader::SWEEP_MARGIN_MS))
                return std::nullopt;
            return end;
        },
        [this] { return reaching_progress(); });
}

QList<int> ServoLine::slots_sharing_id() const
{
    // An ID that is not in the map gives an empty list, which callers take as not shared.
    return conversation.shared_ids().value(conversation.attached_app_id());
}

void ServoLine::report_shared_id()
{
    if (const QList<int> shared = slots_sharing_id(); !shared.isEmpty())
        terminal.problem(ServoctlText::id_clash(conversation.attached_app_id(), shared));
}

// Every slot outside the round is swept SCAN_SWEEPS times: a servo that
// answers at all is heard by then, even one whose answer to a poll was lost.
ExitCode ServoLine::listen()
{
    start_link();
    QObject scope;
    int sweeps = 0;
    QElapsedTimer since_last_sweep;
    // Each finished sweep asks for the next. With SCAN_SWEEPS at 2, the first end makes the count
    // 1 and sweeps again; the second makes it 2 and starts the closing margin.
    QObject::connect(&conversation, &ServoSession::sweep_finished, &scope, [&] {
        if (++sweeps < SCAN_SWEEPS)
            conversation.sweep();
        else
            since_last_sweep.start();
    });
    conversation.sweep();
    return wait(
        [&]() -> std::optional<ExitCode> {
            // Running out of time is an ordinary end here, not a failure.
            if (deadline.hasExpired()
                || (since_last_sweep.isValid()
                    && since_last_sweep.elapsed() >= BusReader::SWEEP_MARGIN_MS))
                return ExitCode::Ok;
            return std::nullopt;
        },
        [this] {
            if (conversation.link_state() != ServoSession::LinkState::Polling)
                return ServoctlText::standing(conversation);
            const int heard = int(conversation.servos_heard().size());
            const QString port = echoed(conversation.port_name());
            return heard == 1
                ? QCoreApplication::translate("servoctl", "Listening on %1: 1 servo heard…")
                      .arg(port)
                : QCoreApplication::translate(
                    "servoctl", "Listening on %1: %n servos heard…", nullptr, heard)
                      .arg(port);
        });
}

ExitCode ServoLine::wait(const Verdict &verdict, const std::function<QString()> &progress)
{
    QEventLoop loop;
    std::optional<ExitCode> end;
    const auto look = [&] {
        // Several signals can queue several looks. Those that run after the end is set must do
        // nothing, or a verdict that reports its failure would report it twice.
        if (end)
            return;
        // The order matters: a signal outranks a failed port, and both outrank the verdict, so an
        // Ok is not given on a link already lost.
        if (interruption::requested()) {
            terminal.problem(QCoreApplication::translate("servoctl", "Interrupted."));
            end = ExitCode::Interrupted;
        } else if (const ServoSession::LinkState state = conversation.link_state();
                   state == ServoSession::LinkState::OpenFailed
                   || state == ServoSession::LinkState::Lost) {
            terminal.problem(ServoctlText::standing(conversation));
            end = port_exit_code(*conversation.link_failure());
        } else {
            end = verdict();
        }
        if (end)
            loop.quit();
        else
            terminal.progress(progress());
    };
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, &loop, look);
    // The session's reports end a wait without waiting for the clock; looked
    // at once the session has finished what it was doing, so that a load's
    // end and the port's loss in one go are judged together.
    const auto soon = [&] { QTimer::singleShot(0, &loop, look); };
    // With the loop as receiver, these connections and the looks still pending end when wait()
    // returns; they refer to its locals.
    QObject::connect(&conversation, &ServoSession::link_state_changed, &loop, soon);
    QObject::connect(&conversation, &ServoSession::servos_heard_changed, &loop, soon);
    QObject::connect(&conversation, &ServoSession::read_progress, &loop, soon);
    QObject::connect(&conversation, &ServoSession::attached, &loop, soon);
    QObject::connect(&conversation, &ServoSession::detached, &loop, soon);
    QObject::connect(&conversation, &ServoSession::load_progress, &loop, soon);
    QObject::connect(&conversation, &ServoSession::load_finished, &loop, soon);
    soon_look = soon;
    clock.start(LOOK_MS);
    // The first look may settle the matter before the loop runs. A quit() sent then has no effect
    // on a later exec(), hence the test before it.
    look();
    if (!end)
        loop.exec();
    // The function refers to locals of this call; once it is cleared, look_soon() does nothing
    // until the next wait.
    soon_look = nullptr;
    terminal.clear_progress();
    return *end;
}

void ServoLine::look_soon()
{
    if (soon_look)
        soon_look();
}

ExitCode ServoLine::finish()
{
    if (!conversation.worker())
        return ExitCode::Ok;
    // Noted before the drop, which can itself bring a loss to light. Only such a new loss is
    // reported, but the port's exit code is returned either way.
    const bool lost_before = conversation.link_state() == ServoSession::LinkState::Lost;
    conversation.drop_link();
    if (conversation.link_state() == ServoSession::LinkState::Lost) {
        // A loss a wait has reported already is not told twice.
        if (!lost_before)
            terminal.problem(ServoctlText::standing(conversation));
        return port_exit_code(*conversation.link_failure());
    }
    return ExitCode::Ok;
}

// A servo asked for by its ID is picked as soon as it is heard, whichever
// servo the session attached first.
void ServoLine::pick_asked_servo()
{
    // Also stops a servo already attached from being picked again at each change of the list.
    if (!asked.app_id || conversation.attached_app_id() == *asked.app_id)
        return;
    for (const ServoSession::HeardServo &servo : conversation.servos_heard())
        if (servo.app_id == *asked.app_id && !servo.silent) {
            conversation.pick(servo.app_id, servo.slot);
            return;
        }
}

bool ServoLine::asked_servo_attached() const
{
    return conversation.attached_current()
        && (!asked.app_id || conversation.attached_app_id() == *asked.app_id);
}

std::optional<ExitCode> ServoLine::reached() const
{
    if (asked_servo_attached()) {
        if (conversation.all_values_read())
            return ExitCode::Ok;
        // Once the servo is attached the deadline no longer counts, only the stall: with a wait of
        // 3000 ms, one attached at 2900 ms may still be read past 3000.
        if (!since_read.isValid() || since_read.elapsed() < READ_STALL_MS)
            return std::nullopt;
        // Counts from 0, so position 3 is told as value 4, while the item is looked up with 3
        // itself.
        const int position = conversation.read_position();
        terminal.problem(QCoreApplication::translate("servoctl",
            "Servo ID %1 in slot %2 answers its polls but not the read of value %3 of %4 (%5).")
                             .arg(QString::number(conversation.attached_app_id()),
                                 QString::number(conversation.attached_slot()),
                                 QString::number(position + 1), QString::number(READ_SEQUENCE_END),
                                 item_label(servo_param_prims[size_t(position)])));
        return ExitCode::NoServo;
    }
    if (!deadline.hasExpired())
        return std::nullopt;
    // Divided as a double to keep the fraction: 1500 ms is told as 1.5 s.
    const QString seconds = QString::number(double(asked.wait_ms) / 1000);
    const QString port = echoed(conversation.port_name());
    QStringList heard;
    for (const ServoSession::HeardServo &servo : conversation.servos_heard())
        heard << ServoctlText::servo_in_slot(servo.app_id, servo.slot);
    if (seen_app_id)
        terminal.problem(QCoreApplication::translate(
            "servoctl", "Servo ID %1 stopped answering on %2 before its values were read.")
                             .arg(QString::number(*seen_app_id), port));
    else if (!asked.app_id)
        terminal.problem(QCoreApplication::translate(
            "servoctl", "No servo answered on %1 within %2 s. Check the servo's power and wiring.")
                             .arg(port, seconds));
    else if (heard.isEmpty())
        terminal.problem(
            QCoreApplication::translate("servoctl", "Servo ID %1 did not answer on %2 within %3 s.")
                .arg(QString::number(*asked.app_id), port, seconds));
    else
        terminal.problem(
            QCoreApplication::translate(
                "servoctl", "Servo ID %1 did not answer on %2 within %3 s; heard: %4.")
                .arg(QString::number(*asked.app_id), port, seconds, ServoctlText::listed(heard)));
    return ExitCode::NoServo;
}

QString ServoLine::reaching_progress() const
{
    if (asked.app_id && conversation.link_state() == ServoSession::LinkState::Polling
        && conversation.attached_app_id() != *asked.app_id)
        return QCoreApplication::translate(
            "servoctl", "Polling the bus on %1: waiting for servo ID %2 to answer…")
            .arg(echoed(conversation.port_name()), QString::number(*asked.app_id));
    return ServoctlText::standing(conversation);
}

ExitCode ServoLine::read_bus(BusReader &reader)
{
    start_link();
    reader.set_wanted(asked.app_ids);
    // Started before any progress, so that bus_read() never asks an unstarted clock for its
    // elapsed time.
    since_read.start();
    // The lambda refers to this line, so the reader must not outlive it: declare the reader after
    // the line, and it is destroyed first.
    QObject::connect(&reader, &BusReader::progress, [this] { since_read.start(); });
    reader.start();
    return wait([this, &reader] { return bus_read(reader); },
        [this, &reader] {
            if (conversation.link_state() != ServoSession::LinkState::Polling)
                return ServoctlText::standing(conversation);
            // The total grows as servos are heard: at 9 values a servo, one fully read and one
            // with 4 values show 13 of 18.
            int read = 0;
            int wanted = 0;
            for (const BusReader::Servo &servo : reader.servos()) {
                if (servo.silent || !reader.is_wanted(servo.app_id))
                    continue;
                wanted += READ_SEQUENCE_END;
                read += int(servo.values.size());
            }
            return QCoreApplication::translate(
                "servoctl", "Reading the bus on %1: %2 of %3 values read…")
                .arg(echoed(conversation.port_name()), QString::number(read),
                    QString::number(wanted));
        });
}

std::optional<ExitCode> ServoLine::bus_read(const BusReader &reader) const
{
    QList<std::uint16_t> answering;
    QStringList unread;
    for (const BusReader::Servo &servo : reader.servos()) {
        if (servo.silent || !reader.is_wanted(servo.app_id))
            continue;
        answering << servo.app_id;
        if (!servo.complete())
            unread << ServoctlText::servo_in_slot(servo.app_id, servo.slot);
    }
    // Until a wanted servo answers, the deadline decides; from then on, the time since the last
    // progress does. If the deadline passes with none answering, control falls through to the
    // tests below, which word that failure.
    if (!reader.finished()) {
        // The sweep hears every servo within 32 cycles of the settling; a
        // servo that answers keeps the reading going for as long as it takes.
        if (answering.isEmpty() ? !deadline.hasExpired() : since_read.elapsed() < READ_STALL_MS)
            return std::nullopt;
        if (!answering.isEmpty()) {
            terminal.problem(
                QCoreApplication::translate(
                    "servoctl", "Servos that answer their polls but not their reads on %1: %2.")
                    .arg(echoed(conversation.port_name()), ServoctlText::listed(unread)));
            return ExitCode::NoServo;
        }
    }
    // With IDs 3 and 7 asked for and only 3 answering, 7 is missing and the verdict is NoServo,
    // even if 3 was read in full. When no IDs were listed nothing can be missing, and the next
    // test catches an empty bus.
    QList<std::uint16_t> missing;
    for (std::uint16_t app_id : asked.app_ids)
        if (!answering.contains(app_id))
            missing << app_id;
    if (!missing.isEmpty()) {
        terminal.problem(ServoctlText::ids_not_answering(missing, conversation.port_name(), false));
        return ExitCode::NoServo;
    }
    if (answering.isEmpty()) {
        terminal.problem(ServoctlText::none_answered(conversation.port_name()));
        return ExitCode::NoServo;
    }
    return ExitCode::Ok;
}
