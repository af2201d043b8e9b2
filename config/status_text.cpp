/*
 * Builds the sentences that tell a user how the link, the attached servo, a write or a load
 * stands. The functions keep no state: each works from the session, report, frame or values it is
 * given and returns a new text. Small builders feed the larger ones: standing() ends in reading(),
 * shared_id_refused() wraps id_clash(), and where_to() serves both moving() and request(). Port
 * names, file names and typed text pass through echoed() before they enter a sentence. An empty
 * result means there is nothing to say, so callers have to expect one.
 */
#include "config/status_text.h"

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/echoed_text.h"

#include <QCoreApplication>

namespace status_text {

namespace {

// A number typed where a setting's number belongs is short, or it is not one.
constexpr int NUMBER_SHOWN_CHARS = 20;

QString servo_name(std::uint16_t app_id, int slot)
{
    return QStringLiteral("Servo ID %1 in slot %2").arg(app_id).arg(slot);
}

QString where_to(std::uint8_t position)
{
    switch (position) {
    case TRESK_LEFT:
        return QStringLiteral("its left end");
    case TRESK_RIGHT:
        return QStringLiteral("its right end");
    // Any code other than the two ends is worded as the center.
    default:
        return QStringLiteral("its center");
    }
}

QString reading(const ServoSession &session)
{
    const int position = session.read_position();
    // The position is the index of the item being read, so READ_SEQUENCE_END is one past the last.
    // This check has to come before the array lookup below, which would otherwise run off the end.
    if (position >= READ_SEQUENCE_END)
        return QStringLiteral("all %1 values read.").arg(READ_SEQUENCE_END);
    const QString item = item_label(servo_param_prims[static_cast<std::size_t>(position)]);
    if (session.reads_unanswered())
        return QStringLiteral("it does not answer the read of value %1 of %2 (%3); asking again…")
            .arg(position + 1)
            .arg(READ_SEQUENCE_END)
            .arg(item);
    // People count from 1: position 0 is shown as value 1 of 9, position 8 as value 9 of 9.
    return QStringLiteral("reading value %1 of %2 (%3)…")
        .arg(position + 1)
        .arg(READ_SEQUENCE_END)
        .arg(item);
}

} // namespace

// Decides from the outside in: first the state of the port, then whether a servo is attached, then
// whether its values are current, and last how far the reading has come. Each early return lets
// the later steps rely on what was settled before them.
QString standing(const ServoSession &session, const Standing &extras)
{
    const QString port = echoed(session.port_name());
    switch (session.link_state()) {
    case ServoSession::LinkState::NotConnected:
        // A text supplied by the caller wins over both standard hints, even when no port was
        // found.
        if (!extras.before_connect.isEmpty())
            return extras.before_connect;
        return extras.no_ports
            ? QStringLiteral("No serial port found: plug in the adapter, then press Connect.")
            : QStringLiteral("Choose the adapter's port and press Connect.");
    case ServoSession::LinkState::Opening:
        return QStringLiteral("Opening %1…").arg(port);
    // The time left is rounded up: 1 to 1000 ms show as 1 s and 1001 ms as 2 s, so 0 s appears
    // only when no time is left.
    case ServoSession::LinkState::Settling:
        // Whole seconds: a screen reader announces every change of the line.
        return QStringLiteral("%1 is open; letting the line settle (%2 s left)…")
            .arg(port)
            .arg((session.settle_left_ms() + 999) / 1000);
    case ServoSession::LinkState::OpenFailed:
        // Both texts go into one arg() call, which fills all places in a single pass; a percent
        // sign and digit inside the port name or the failure are left alone.
        return QStringLiteral("Can't open %1: %2").arg(port, session.link_failure());
    case ServoSession::LinkState::Lost:
        return QStringLiteral("Lost the port %1: %2").arg(port, session.link_failure());
    case ServoSession::LinkState::Polling:
        break;
    }
    const std::uint16_t app_id = session.attached_app_id();
    // ID 0 stands for no servo attached, so everything below may name the servo.
    if (app_id == 0)
        return QStringLiteral("Polling the bus on %1: no servo has answered yet. "
                              "Check the servo's power and wiring.")
            .arg(port);
    const QString servo = servo_name(app_id, session.attached_slot());
    // Has to come before reading(), which looks at the position alone and could report all values
    // read for a servo that has not answered on this port. It also takes precedence over the
    // notice that one servo replaced another.
    if (!session.attached_current())
        return QStringLiteral("%1 has not answered on %2 yet: its values are not current.")
            .arg(servo, port);
    if (extras.replaced)
        return QStringLiteral("Servo ID %1 stopped answering; now showing servo ID %2 in slot "
                              "%3: %4")
            .arg(*extras.replaced)
            .arg(app_id)
            .arg(session.attached_slot())
            .arg(reading(session));
    return QStringLiteral("%1: %2").arg(servo, reading(session));
}

QString refused(const ServoSession &session, ServoSession::Refusal why)
{
    switch (why) {
    case ServoSession::Refusal::None:
        // Leaves the switch for the empty text at the end: no refusal, no sentence.
        break;
    case ServoSession::Refusal::NotConnected:
        return QStringLiteral("Not connected: choose the port and press Connect. "
                              "Nothing was sent.");
    case ServoSession::Refusal::NoServo:
        return QStringLiteral("No servo is attached: nothing was sent.");
    case ServoSession::Refusal::NotCurrent:
        return QStringLiteral("Servo ID %1 has not answered on %2 yet: nothing was sent.")
            .arg(QString::number(session.attached_app_id()), echoed(session.port_name()));
    case ServoSession::Refusal::LineBusy:
        return QStringLiteral("The line is busy: %1 requests still wait to be sent; nothing "
                              "more was sent.")
            .arg(session.waiting_requests());
    case ServoSession::Refusal::Loading:
        // load() is null when no load is running; the file name is then left empty rather than
        // read through a null pointer.
        return QStringLiteral("Not loaded: %1 is still being written.")
            .arg(session.load() ? echoed(session.load()->file_name) : QString());
    }
    return QString();
}

QString number_refused(std::uint8_t item, const QString &typed)
{
    const ValueRange range = value_range(item);
    // Input of nothing but spaces counts as empty, so the user is not shown a pair of quotes with
    // nothing between them.
    if (typed.trimmed().isEmpty())
        return QStringLiteral("%1 is empty: type a whole number from %2 to %3. Nothing was sent.")
            .arg(item_title(item))
            .arg(range.minimum)
            .arg(range.maximum);
    return QStringLiteral("%1 takes a whole number from %2 to %3: \"%4\" was not sent.")
        .arg(item_title(item), QString::number(range.minimum), QString::number(range.maximum),
            echoed(typed.trimmed(), NUMBER_SHOWN_CHARS));
}

QString writing(std::uint8_t item, int value)
{
    return QStringLiteral("Writing %1 = %2 and saving it…")
        .arg(item_label(item), value_text(item, value));
}

QString write_finished(const ServoSession::WriteReport &report)
{
    const std::uint8_t item = report.item;
    switch (report.outcome) {
    case ServoSession::Outcome::Confirmed:
        // A confirmed write shows the value read back; the unconfirmed and unsent cases below can
        // show only the value that was meant to be written.
        return QStringLiteral("%1 = %2 saved and read back.")
            .arg(item_title(item), value_text(item, report.held));
    case ServoSession::Outcome::HeldOtherwise:
        return QStringLiteral("%1: %2 was written, but the servo holds %3.")
            .arg(item_title(item), value_text(item, report.written), value_text(item, report.held));
    // A superseded write gets no sentence of its own here, whereas load_finished() does list it.
    case ServoSession::Outcome::Superseded:
        return QString();
    case ServoSession::Outcome::NotConfirmed:
        return QStringLiteral("%1 = %2 was sent, not confirmed: no read-back came.")
            .arg(item_title(item), value_text(item, report.written));
    case ServoSession::Outcome::NotSent:
        return QStringLiteral("%1 = %2 was not sent: the link stopped first.")
            .arg(item_title(item), value_text(item, report.written));
    }
    return QString();
}

QString moving(std::uint8_t position)
{
    return QStringLiteral("Moving the servo to %1.").arg(where_to(position));
}

QString load_progress(const ServoSession::LoadReport &load)
{
    // Between two writes there is nothing in flight and so no progress to show; the dereference
    // below depends on this check.
    if (!load.in_flight)
        return QString();
    const auto [item, value] = *load.in_flight;
    // The write in flight is not yet among those done, hence the + 1: with 2 done of 5, the text
    // says "writing 3 of 5".
    return QStringLiteral("Loading %1: writing %2 of %3, %4 = %5…")
        .arg(echoed(load.file_name), QString::number(load.done.size() + 1),
            QString::number(load.total), item_label(item), value_text(item, value));
}

// Sorts the finished writes into four lists by outcome, then words them in one of two ways: a
// short sentence for a complete load, or an account of every item for one that stopped.
QString load_finished(const ServoSession::LoadReport &load)
{
    QStringList confirmed;
    QStringList held_otherwise;
    QStringList not_confirmed;
    QStringList not_written;
    for (const ServoSession::WriteReport &write : load.done) {
        const std::uint8_t item = write.item;
        switch (write.outcome) {
        case ServoSession::Outcome::Confirmed:
            confirmed << item_label(item);
            break;
        case ServoSession::Outcome::HeldOtherwise:
        // Grouped with HeldOtherwise because the text gives both values, the one the servo holds
        // and the one the file asked for.
        case ServoSession::Outcome::Superseded:
            held_otherwise << QStringLiteral("%1 = %2 instead of %3")
                                  .arg(item_label(item), value_text(item, write.held),
                                      value_text(item, write.written));
            break;
        case ServoSession::Outcome::NotConfirmed:
            not_confirmed << item_label(item);
            break;
        case ServoSession::Outcome::NotSent:
            not_written << item_label(item);
            break;
        }
    }
    if (load.complete()) {
        const QString outcome = held_otherwise.isEmpty()
            ? QStringLiteral("all confirmed.")
            : QStringLiteral("but the servo holds %1.").arg(listed(held_otherwise));
        // The total fills both places marked %2, giving for example "5 of 5 written".
        return QStringLiteral("Loaded %1: %2 of %2 written, %3")
            .arg(echoed(load.file_name), QString::number(load.total), outcome);
    }
    // The load stopped while this write was under way, so it has no outcome among those done; it
    // is reported as sent but not confirmed. Writes whose turn never came join the ones not
    // written.
    if (load.in_flight)
        not_confirmed << item_label(load.in_flight->first);
    for (const auto &write : load.not_written)
        not_written << item_label(write.first);
    // Empty groups are left out. With A and B confirmed and C not written, the middle reads
    // "written and confirmed: A and B; not written: C".
    QStringList parts;
    if (!confirmed.isEmpty())
        parts << QStringLiteral("written and confirmed: %1").arg(listed(confirmed));
    if (!held_otherwise.isEmpty())
        parts << QStringLiteral("written, but the servo holds %1").arg(listed(held_otherwise));
    if (!not_confirmed.isEmpty())
        parts << QStringLiteral("sent, not confirmed: %1").arg(listed(not_confirmed));
    if (!not_written.isEmpty())
        parts << QStringLiteral("not written: %1").arg(listed(not_written));
    return QStringLiteral("Loading %1 stopped; %2.")
        .arg(echoed(load.file_name), parts.join(QStringLiteral("; ")));
}

QString servo_silent(std::uint16_t app_id, int slot)
{
    return QStringLiteral("The servo with ID %1 in slot %2 stopped answering: its controls are "
                          "off until it answers again.")
        .arg(app_id)
        .arg(slot);
}

// Expects two or more slots, as answering_shared_ids() yields them. Slots 3 and 5 on ID 258 give
// "Slots 3 and 5 both answer to ID 258: a write to ID 258 reaches both"; from three slots on, the
// words become "all" and "all of them".
QString id_clash(std::uint16_t app_id, const QList<int> &slots_shared)
{
    QStringList numbers;
    for (int slot : slots_shared)
        numbers << QString::number(slot);
    return QStringLiteral("Slots %1 %2 answer to ID %3: a write to ID %3 reaches %4. Give one of "
                          "them another ID, or take it off the line.")
        .arg(listed(numbers),
            slots_shared.size() == 2 ? QStringLiteral("both") : QStringLiteral("all"),
            QString::number(app_id),
            slots_shared.size() == 2 ? QStringLiteral("both") : QStringLiteral("all of them"));
}

QString ids_not_answering(const QList<std::uint16_t> &app_ids, const QString &port)
{
    QStringList numbers;
    for (std::uint16_t app_id : app_ids)
        numbers << QString::number(app_id);
    // One ID gives "ID 7", several give "IDs 7, 8 and 9".
    return QStringLiteral("No servo answered to %1 on %2")
        .arg(numbers.size() == 1 ? QStringLiteral("ID %1").arg(numbers.first())
                                 : QStringLiteral("IDs %1").arg(listed(numbers)),
            echoed(port));
}

QString listed(const QStringList &names)
{
    // Covers no names, giving an empty text, and one name, returned as it is; last() below needs a
    // list that is not empty. Two names give "A and B", three "A, B and C".
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + names.last();
}

QString request(const QByteArray &frame)
{
    const std::uint16_t app_id = BusFrame::app_id(frame);
    const std::uint8_t item = frame_item(frame);
    // Reads are sorted out first because the tests below look at the item alone and would take a
    // read for a save, a move or a write.
    if (BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_READ)
        return QStringLiteral("read of %1 from servo ID %2").arg(item_label(item)).arg(app_id);
    if (item == SAVE_FILE)
        return QStringLiteral("save of servo ID %1").arg(app_id);
    // A move carries its target in the second value byte, so it is taken from there and worded as
    // a place instead of going through response_value().
    if (item == TRESK_CMD)
        return QStringLiteral("move of servo ID %1 to %2")
            .arg(app_id)
            .arg(where_to(BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE + 1)));
    // Whatever is left is worded as a write of a setting, with its value decoded from the frame.
    return QStringLiteral("write of %1 = %2 to servo ID %3")
        .arg(item_label(item), value_text(item, response_value(frame)))
        .arg(app_id);
}

QString shared_id_refused(std::uint16_t app_id, const QList<int> &slots_shared)
{
    // The clash sentence is inserted after translation, so a translated text has to keep the %1.
    return QCoreApplication::translate("status_text",
        "%1 Nothing was sent. To write to all of them alike, select them all in \"All servos…\".")
        .arg(id_clash(app_id, slots_shared));
}

QString bus_writing_refused()
{
    return QCoreApplication::translate("status_text",
        "Settings are being written to the servos selected in \"All servos…\": nothing was "
        "sent.");
}

} // namespace status_text
