/*
 * Turns the session's state, port faults and write reports into finished sentences in the user's
 * language; the functions return text and leave printing to their caller. Control runs from the
 * public functions into the helpers above them: standing() hands a failed link to open_failure()
 * or port_lost(), open_failure() passes three of its faults on to a helper, and written() chooses
 * between stopped() and held_otherwise(). Port names, device paths and file names go through
 * echoed() before they are put into a sentence. Nothing is kept between calls, so what a sentence
 * says rests on the arguments alone.
 */
#include "cli/servoctl_text.h"

#include "config/parameter_items.h"
#include "link/echoed_text.h"

#include <variant>

namespace {

// A number typed where a setting's number belongs is short, or it is not one.
constexpr int NUMBER_SHOWN_CHARS = 20;

QString port_of(const ServoSession &session)
{
    return echoed(session.port_name());
}

// Goes from the case with the least to tell to the one with the most: no owner known, a mode that
// lets everyone in, a group the user can join with a command, and last who may open the device and
// whom to ask. The early returns leave fewer cases for the switch below.
QString permission_denied(const OpenFailure &failure)
{
    const DeviceCheck &device = failure.device;
    const QString path = echoed(failure.device_path);
    // Without an owner there is nothing to show for "belongs to", so the later sentences, which
    // all name owner, group and mode, are not reached.
    if (device.owner.isEmpty())
        return ServoctlText::tr("Permission denied: you may not use %1. Ask an administrator for "
                                "access to it.")
            .arg(path);

    // Octal with at least four digits, zeros in front, the way chmod takes it: 432 becomes "0660".
    const QString mode = QStringLiteral("%1").arg(device.mode, 4, 8, QLatin1Char('0'));
    const OpenableBy openable = openable_by(device.mode);
    // True for both answers that let the group in. It decides below whether joining the group is
    // worth advising.
    const bool group_may = openable == OpenableBy::OwnerAndGroup || openable == OpenableBy::Group;
    // The mode lets everyone in, so something else keeps this user out.
    if (openable == OpenableBy::Everyone)
        return ServoctlText::tr("Permission denied: %1 belongs to %2:%3 with mode %4, which lets "
                                "everyone open it, yet the system refused. Ask an administrator.")
            .arg(path, device.owner, device.group, mode);
    // The usermod command is given only for the group that serial_device_group() names. Without
    // the isEmpty() test, two empty names would count as equal and the command would lack its
    // group.
    if (group_may && !serial_device_group().isEmpty() && device.group == serial_device_group())
        return ServoctlText::tr("Permission denied: %1 belongs to %2:%3 with mode %4. Add %5 to "
                                "the %3 group (sudo usermod -aG %3 %5), then log out and in "
                                "again.")
            .arg(path, device.owner, device.group, mode, failure.user);

    // Holds the sentence with its places still open. Every case uses the same %1 to %4, so the
    // single arg() at the end fits whichever was chosen; a new case has to keep to these four.
    QString who;
    switch (openable) {
    case OpenableBy::OwnerAndGroup:
        who = ServoctlText::tr("Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 "
                               "and members of group %3 may open it.");
        break;
    case OpenableBy::Owner:
        who = ServoctlText::tr(
            "Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 may open it.");
        break;
    case OpenableBy::Group:
        who = ServoctlText::tr("Permission denied: %1 belongs to %2:%3 with mode %4, so only "
                               "members of group %3 may open it.");
        break;
    // Everyone has returned further up and is listed so that the switch names every value without
    // a default.
    case OpenableBy::Everyone:
    case OpenableBy::NoOne:
        who = ServoctlText::tr("Permission denied: %1 belongs to %2:%3 with mode %4, so no one "
                               "but an administrator may open it.");
        break;
    }
    // Joining helps only if the mode lets the group in, and membership of root is never advised. A
    // device of group plugdev that the group may open gives "add you to group plugdev"; with group
    // root the advice is just to ask an administrator.
    const QString what_to_do = group_may && device.group != QLatin1String("root")
        ? ServoctlText::tr(
            "Ask an administrator to add you to group %1, then log out and in again.")
              .arg(device.group)
        : ServoctlText::tr("Ask an administrator.");
    // One arg() call with all four strings fills the places in a single pass, so a "%2" inside a
    // path stays as it is. Chained calls would take it for a place to fill.
    return ServoctlText::then(who.arg(path, device.owner, device.group, mode), what_to_do);
}

// Tells as much about the holder as is known: name and process, process alone, or neither. A name
// without a process number above 0 is not shown, because the first sentence needs both.
QString in_use(const OpenFailure &failure)
{
    const QString port = echoed(failure.port_name);
    const DeviceCheck &device = failure.device;
    if (device.lock_pid > 0 && !device.lock_holder.isEmpty())
        return ServoctlText::tr("%1 is in use by %2 (process %3). Close it and run the command "
                                "again.")
            .arg(port, echoed(device.lock_holder), QString::number(device.lock_pid));
    if (device.lock_pid > 0)
        return ServoctlText::tr("%1 is in use by process %2. Close it and run the command again.")
            .arg(port, QString::number(device.lock_pid));
    return ServoctlText::tr("%1 is in use by another program. Close it and run the command again.")
        .arg(port);
}

// Names what the path turned out to be where the kind tells it, so that the user sees why this
// path cannot work.
QString not_serial_port(const OpenFailure &failure)
{
    const QString path = echoed(failure.device_path);
    switch (failure.device.kind) {
    case FileKind::RegularFile:
        return ServoctlText::tr("Not a serial port: %1 is a regular file. Give the adapter's "
                                "port; servoctl ports lists the serial ports.")
            .arg(path);
    case FileKind::Directory:
        return ServoctlText::tr("Not a serial port: %1 is a directory. Give the adapter's port; "
                                "servoctl ports lists the serial ports.")
            .arg(path);
    case FileKind::Other:
        return ServoctlText::tr("Not a serial port: %1 is a block device, pipe or socket. Give the "
                                "adapter's port; servoctl ports lists the serial ports.")
            .arg(path);
    case FileKind::NonTerminal:
        return ServoctlText::tr("Not a serial port: %1 is a device that does not take serial "
                                "settings. Give the adapter's port; servoctl ports lists the "
                                "serial ports.")
            .arg(path);
    // These kinds don't explain the fault, so the sentence after the switch says only that the
    // path takes no serial settings.
    case FileKind::Unknown:
    case FileKind::Terminal:
    case FileKind::Device:
        break;
    }
    return ServoctlText::tr("Not a serial port: %1 is not a device that takes serial settings. "
                            "Give the adapter's port; servoctl ports lists the serial ports.")
        .arg(path);
}

/// A sentence for each outcome of \a writes that stopped, after \a opening.
QString stopped(const QString &opening, const ServoSession::LoadReport &writes)
{
    // Settings are sorted by outcome first and put into words afterwards. The sentences therefore
    // come in a fixed order, whatever order the writes had, and an outcome without settings gets
    // no sentence.
    QStringList confirmed;
    QStringList held_otherwise;
    QStringList not_confirmed;
    QStringList not_written;
    for (const ServoSession::WriteReport &write : writes.done) {
        const std::uint8_t item = write.item;
        switch (write.outcome) {
        case ServoSession::Outcome::Confirmed:
            confirmed << item_label(item);
            break;
        // Both outcomes come with a held value to set against the written one, and are told in the
        // same words.
        case ServoSession::Outcome::HeldOtherwise:
        case ServoSession::Outcome::Superseded:
            held_otherwise << ServoctlText::tr(
                "%1 = %2 instead of %3", "what a setting holds after a write")
                                  .arg(item_label(item), value_text(item, write.held),
                                      value_text(item, write.written));
            break;
        case ServoSession::Outcome::NotConfirmed:
            not_confirmed << item_label(item);
            break;
        // A report that was never sent joins the settings still waiting in writes.not_written: to
        // the user both are simply not written.
        case ServoSession::Outcome::NotSent:
            not_written << item_label(item);
            break;
        }
    }
    // The write under way when things stopped has no outcome yet. It counts as sent but not
    // confirmed, since the servo may or may not have taken it.
    if (writes.in_flight)
        not_confirmed << item_label(writes.in_flight->first);
    for (const auto &write : writes.not_written)
        not_written << item_label(write.first);
    QString text = opening;
    if (!confirmed.isEmpty())
        text = ServoctlText::then(text,
            ServoctlText::tr("Written and confirmed: %1.").arg(ServoctlText::listed(confirmed)));
    if (!held_otherwise.isEmpty())
        text = ServoctlText::then(text,
            ServoctlText::tr("Written, but the servo holds %1.")
                .arg(ServoctlText::listed(held_otherwise)));
    if (!not_confirmed.isEmpty())
        text = ServoctlText::then(text,
            ServoctlText::tr("Sent, not confirmed: %1.").arg(ServoctlText::listed(not_confirmed)));
    if (!not_written.isEmpty())
        text = ServoctlText::then(
            text, ServoctlText::tr("Not written: %1.").arg(ServoctlText::listed(not_written)));
    return text;
}

/// What the servo holds instead of what was written, for every write that
/// it holds otherwise.
QStringList held_otherwise(const ServoSession::LoadReport &writes)
{
    // Picks the same two outcomes as stopped(), with the same source text and translator's note,
    // so both places share one translation. A change to either has to be made in both.
    QStringList held;
    for (const ServoSession::WriteReport &write : writes.done)
        if (write.outcome == ServoSession::Outcome::HeldOtherwise
            || write.outcome == ServoSession::Outcome::Superseded)
            held << ServoctlText::tr("%1 = %2 instead of %3", "what a setting holds after a write")
                        .arg(item_label(write.item), value_text(write.item, write.held),
                            value_text(write.item, write.written));
    return held;
}

} // namespace

// The link's state is settled first: every state but Polling returns from the switch. After it the
// tests go from no servo, to one not yet heard, to the progress of its reads, and each relies on
// the ones before it.
QString ServoctlText::standing(const ServoSession &session)
{
    const QString port = port_of(session);
    const std::optional<LinkFailure> &failure = session.link_failure();
    switch (session.link_state()) {
    case ServoSession::LinkState::NotConnected:
        return tr("Not connected.");
    case ServoSession::LinkState::Opening:
        return tr("Opening %1…").arg(port);
    case ServoSession::LinkState::Settling:
        // Rounds up to whole seconds, so the count doesn't show 0 while time is left: 1 ms and
        // 1000 ms both give 1, 1001 ms gives 2. %n is filled by tr() itself, %1 by arg().
        return tr("%1 is open; letting the line settle (%n s left)…", nullptr,
            int((session.settle_left_ms() + 999) / 1000))
            .arg(port);
    case ServoSession::LinkState::OpenFailed: {
        // The failure may be absent or of the other kind; get_if() then leaves a null pointer, and
        // a default OpenFailure carrying the port's name stands in, so the sentence still has a
        // path to name.
        const OpenFailure *why = failure ? std::get_if<OpenFailure>(&*failure) : nullptr;
        OpenFailure unknown;
        unknown.device_path = session.port_name();
        return tr("Can't open %1: %2").arg(port, open_failure(why ? *why : unknown));
    }
    case ServoSession::LinkState::Lost: {
        // A default PortLoss serves as well here, because port_lost() doesn't read its argument.
        const PortLoss *loss = failure ? std::get_if<PortLoss>(&*failure) : nullptr;
        return tr("Lost the port %1: %2").arg(port, port_lost(loss ? *loss : PortLoss()));
    }
    case ServoSession::LinkState::Polling:
        break;
    }
    const std::uint16_t app_id = session.attached_app_id();
    // ID 0 means that no servo is attached, so there is no ID or slot to name yet.
    if (app_id == 0)
        return tr("Polling the bus on %1: no servo has answered yet. Check the servo's power and "
                  "wiring.")
            .arg(port);
    const QString id = QString::number(app_id);
    const QString slot = QString::number(session.attached_slot());
    // Has to come before the read position is looked at: otherwise progress, or "all values read",
    // would be claimed for values that are not current.
    if (!session.attached_current())
        return tr("Servo ID %1 in slot %2 has not answered on %3 yet: its values are not current.")
            .arg(id, slot, port);
    const int position = session.read_position();
    const QString count = QString::number(READ_SEQUENCE_END);
    // Tested before servo_param_prims is indexed below, so the end position is never used as an
    // index.
    if (position >= READ_SEQUENCE_END)
        return tr("Servo ID %1 in slot %2: all %3 values read.").arg(id, slot, count);
    const QString item = item_label(servo_param_prims[static_cast<std::size_t>(position)]);
    // Positions count from 0, the sentence from 1: position 0 is "value 1".
    const QString number = QString::number(position + 1);
    if (session.reads_unanswered())
        return tr("Servo ID %1 in slot %2: it does not answer the read of value %3 of %4 (%5); "
                  "asking again…")
            .arg(id, slot, number, count, item);
    return tr("Servo ID %1 in slot %2: reading value %3 of %4 (%5)…")
        .arg(id, slot, number, count, item);
}

// One sentence, or a pair, for each fault: what is wrong and what to do next. Faults that depend
// on the device's details go to the helpers above; Unknown leaves the switch for the general
// sentence at the end.
QString ServoctlText::open_failure(const OpenFailure &failure)
{
    const DeviceCheck &device = failure.device;
    const QString path = echoed(failure.device_path);
    switch (failure.fault) {
    case PortFault::NoPortChosen:
        return tr("No port given: name the adapter's port, such as ttyUSB0; servoctl ports lists "
                  "the serial ports.");
    case PortFault::NoSuchPort:
        // A link can fail in two ways of its own, and both are told before the plain "does not
        // exist", which would puzzle a user who sees the link in the directory.
        if (device.link_loop)
            return tr("No such port: %1 is a link that leads round in a circle. Give the "
                      "adapter's port; servoctl ports lists the serial ports.")
                .arg(path);
        // Names the link and its missing target, since the user typed the one and has to look for
        // the other.
        if (!device.dangling_target.isEmpty())
            return tr("No such port: %1 leads to %2, which does not exist. Check that the adapter "
                      "is plugged in; servoctl ports lists the serial ports.")
                .arg(path, echoed(device.dangling_target));
        return tr("No such port: %1 does not exist. Check that the adapter is plugged in; "
                  "servoctl ports lists the serial ports.")
            .arg(path);
    case PortFault::PermissionDenied:
        return permission_denied(failure);
    case PortFault::InUse:
        return in_use(failure);
    case PortFault::NotSerialPort:
        return not_serial_port(failure);
    case PortFault::Unknown:
        break;
    }
    return tr("The system would not open %1 as a serial port. Check the adapter and give its "
              "port.")
        .arg(path);
}

// The loss carries nothing that changes the advice, so the parameter has no name and every loss
// gets the same sentence.
QString ServoctlText::port_lost(const PortLoss &)
{
    return tr("The adapter was unplugged or its driver stopped. Plug it back in and run the "
              "command again.");
}

// None gives an empty string, so a caller can't take the result for a sentence without knowing
// that something was refused. The switch has no default: a new Refusal needs its own case here or
// it comes out empty too.
QString ServoctlText::refused(const ServoSession &session, ServoSession::Refusal why)
{
    switch (why) {
    case ServoSession::Refusal::None:
        break;
    case ServoSession::Refusal::NotConnected:
        return tr("Not connected to %1: nothing was sent.").arg(port_of(session));
    case ServoSession::Refusal::NoServo:
        return tr("No servo is attached: nothing was sent.");
    case ServoSession::Refusal::NotCurrent:
        return tr("Servo ID %1 has not answered on %2 yet: nothing was sent.")
            .arg(QString::number(session.attached_app_id()), port_of(session));
    case ServoSession::Refusal::LineBusy:
        return tr("The line is busy: %n requests still wait to be sent; nothing more was sent.",
            nullptr, session.waiting_requests());
    // The session may hold no load by now; the name is then left empty rather than read from
    // nothing.
    case ServoSession::Refusal::Loading:
        return tr("Not written: %1 is still being written.")
            .arg(session.load() ? echoed(session.load()->file_name) : QString());
    }
    return QString();
}

// Both sentences state that nothing was sent, so this fits a number turned down before any request
// leaves. Blank input gets its own sentence, as there is nothing to quote; otherwise the quote is
// trimmed: "  12x " is shown as "12x".
QString ServoctlText::number_refused(std::uint8_t item, const QString &typed)
{
    const ValueRange range = value_range(item);
    if (typed.trimmed().isEmpty())
        return tr("%1 is empty: type a whole number from %2 to %3. Nothing was sent.")
            .arg(item_title(item), QString::number(range.minimum), QString::number(range.maximum));
    return tr("%1 takes a whole number from %2 to %3: \"%4\" was not sent.")
        .arg(item_title(item), QString::number(range.minimum), QString::number(range.maximum),
            echoed(typed.trimmed(), NUMBER_SHOWN_CHARS));
}

QString ServoctlText::writing(const ServoSession::LoadReport &writes, Writes kind)
{
    if (!writes.in_flight)
        return QString();
    const auto [item, value] = *writes.in_flight;
    // The write in flight comes right after those done: with 2 done of 5 it is number 3.
    const QString number = QString::number(writes.done.size() + 1);
    const QString total = QString::number(writes.total);
    if (kind == Writes::Set)
        return tr("Setting %1 = %2, %3 of %4…")
            .arg(item_label(item), value_text(item, value), number, total);
    return tr("Loading %1: writing %2 of %3, %4 = %5…")
        .arg(echoed(writes.file_name), number, total, item_label(item), value_text(item, value));
}

// An incomplete series goes to stopped(), which accounts for every setting. A complete one may
// still contain values the servo holds otherwise, so that is checked before anything is called
// confirmed.
QString ServoctlText::written(const ServoSession::LoadReport &writes, Writes kind)
{
    const QString name = echoed(writes.file_name);
    if (!writes.complete())
        return stopped(kind == Writes::Set ? tr("The settings were not all set.")
                                           : tr("Loading %1 stopped.").arg(name),
            writes);
    const QStringList held = held_otherwise(writes);
    if (kind == Writes::Set) {
        if (!held.isEmpty())
            return tr("Every setting was written and saved, but the servo holds %1.")
                .arg(listed(held));
        // One setting has words of its own, because "each" doesn't suit it; the plural forms of
        // other counts are left to %n.
        return writes.total == 1 ? tr("Set 1 setting, saved and confirmed by its read-back.")
                                 : tr("Set %n settings, each saved and confirmed by its read-back.",
                                     nullptr, writes.total);
    }
    // %2 stands twice and arg() fills both: a complete load of 12 reads "12 of 12 written".
    if (!held.isEmpty())
        return tr("Loaded %1: %2 of %2 written, but the servo holds %3.")
            .arg(name, QString::number(writes.total), listed(held));
    return tr("Loaded %1: %2 of %2 written, all confirmed.")
        .arg(name, QString::number(writes.total));
}

// The report is put in as it stands and has to be whole sentences already, such as those written()
// returns.
QString ServoctlText::servo_report(std::uint16_t app_id, const QString &report)
{
    return tr("Servo ID %1: %2").arg(QString::number(app_id), report);
}

// Any position other than the two ends is told as the center, here and in moved(), so the two
// agree about one move.
QString ServoctlText::moving(std::uint8_t position)
{
    switch (position) {
    case TRESK_LEFT:
        return tr("Moving the servo to its left end.");
    case TRESK_RIGHT:
        return tr("Moving the servo to its right end.");
    default:
        return tr("Moving the servo to its center.");
    }
}

QString ServoctlText::moved(std::uint16_t app_id, int slot, std::uint8_t position)
{
    const QString id = QString::number(app_id);
    const QString number = QString::number(slot);
    switch (position) {
    case TRESK_LEFT:
        return tr("Sent servo ID %1 in slot %2 to its left end; a move is not saved.")
            .arg(id, number);
    case TRESK_RIGHT:
        return tr("Sent servo ID %1 in slot %2 to its right end; a move is not saved.")
            .arg(id, number);
    default:
        return tr("Sent servo ID %1 in slot %2 to its center; a move is not saved.")
            .arg(id, number);
    }
}

QString ServoctlText::servo_in_slot(std::uint16_t app_id, int slot)
{
    return tr("ID %1 in slot %2").arg(QString::number(app_id), QString::number(slot));
}

// id_clash() supplies the first sentence, about who shares the ID; what follows adds the way out
// with --all.
QString ServoctlText::shared_id_write_refused(std::uint16_t app_id, const QList<int> &slots_shared)
{
    return tr("%1 Nothing was written; give --all to write to every servo on the line, those that "
              "share an ID included.")
        .arg(id_clash(app_id, slots_shared));
}

// Unlike the refused write, this offers no --all.
QString ServoctlText::shared_id_move_refused(std::uint16_t app_id, const QList<int> &slots_shared)
{
    return tr("%1 Nothing was sent.").arg(id_clash(app_id, slots_shared));
}

QString ServoctlText::none_answered(const QString &port)
{
    return tr("No servo answered on %1. Check the servos' power and wiring.").arg(echoed(port));
}

// Needs at least one ID: an empty list would take the plural sentence with no number in it. The
// four sentences are kept whole, not pieced together, so that each can be translated in its own
// word order.
QString ServoctlText::ids_not_answering(
    const QList<std::uint16_t> &app_ids, const QString &port, bool nothing_written)
{
    QStringList numbers;
    for (std::uint16_t app_id : app_ids)
        numbers << QString::number(app_id);
    const QString shown = echoed(port);
    if (numbers.size() == 1)
        return nothing_written
            ? tr("No servo answered to ID %1 on %2: nothing was written.")
                  .arg(numbers.first(), shown)
            : tr("No servo answered to ID %1 on %2.").arg(numbers.first(), shown);
    return nothing_written
        ? tr("No servo answered to IDs %1 on %2: nothing was written.").arg(listed(numbers), shown)
        : tr("No servo answered to IDs %1 on %2.").arg(listed(numbers), shown);
}

// The reason goes between a colon and a full stop, so it has to come without a full stop of its
// own; the same holds for save_failed().
QString ServoctlText::file_refused(const QString &file_name, const QString &reason)
{
    return tr("Not loaded: %1: %2. Nothing was written.").arg(echoed(file_name), reason);
}

QString ServoctlText::save_failed(const QString &file_name, const QString &reason)
{
    return tr("Not saved: %1: %2.").arg(echoed(file_name), reason);
}

QString ServoctlText::saved(std::uint16_t app_id, int slot, const QString &file_name)
{
    return tr("Saved the settings of servo ID %1 in slot %2 to %3.")
        .arg(QString::number(app_id), QString::number(slot), echoed(file_name));
}

QString ServoctlText::nothing_to_load(const QString &file_name)
{
    return tr("%1 holds what the servo holds: nothing to write.").arg(echoed(file_name));
}

QString ServoctlText::dry_run()
{
    return tr("Dry run: nothing was written.");
}

QString ServoctlText::nothing_written()
{
    return tr("Nothing was written.");
}
