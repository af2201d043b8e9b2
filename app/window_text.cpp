/*
 * Turns the session's state and its reports into the sentences the window shows: where the link
 * stands, why a port failed, what became of a write, a move or a load, and what happened to a
 * settings file. Nothing is kept between calls; a sentence depends on the arguments and on what
 * the session or system helpers answer at that moment. standing() picks the wording for the link
 * and, while polling, for the servo's reading progress, and calls open_failure() or port_lost()
 * for the cause. failure_lines() reuses the same two and adds the system's own text. An empty
 * string means that there is nothing to say.
 */
#include "app/window_text.h"

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/echoed_text.h"

#include <variant>

namespace {

// A number typed where a setting's number belongs is short, or it is not one.
constexpr int NUMBER_SHOWN_CHARS = 20;

// standing() and refused() both name the port through here, so the same port is spelled alike in
// both.
QString port_of(const ServoSession &session)
{
    return echoed(session.port_name());
}

} // namespace

// Where things stand ------------------------------------------------------

QString WindowText::standing(const ServoSession &session, const Standing &extras)
{
    // Already passed through echoed(), so the cases below put it into their sentences as it is.
    const QString port = port_of(session);
    const std::optional<LinkFailure> &failure = session.link_failure();
    switch (session.link_state()) {
    case ServoSession::LinkState::NotConnected:
        // A sentence handed in by the caller comes before both standard hints, even when no port
        // was found.
        if (!extras.before_connect.isEmpty())
            return extras.before_connect;
        return extras.no_ports
            ? tr("No serial port found: plug in the adapter, then press Connect.")
            : tr("Choose the adapter's port and press Connect.");
    case ServoSession::LinkState::Opening:
        return tr("Opening %1…").arg(port);
    // The milliseconds are rounded up: 1 ms left gives (1 + 999) / 1000 = 1 and 1001 ms gives 2,
    // so "0 s" appears only when no time is left. tr() fills %n from the count and picks the
    // plural form; %1 is left for arg().
    case ServoSession::LinkState::Settling:
        // Whole seconds: a screen reader announces every change of the line.
        return tr("%1 is open; letting the line settle (%n s left)…", nullptr,
            int((session.settle_left_ms() + 999) / 1000))
            .arg(port);
    case ServoSession::LinkState::OpenFailed: {
        // Null both when no failure is recorded and when the recorded one is a PortLoss, since
        // get_if() gives null for another alternative. The sentence is then built from a stand-by
        // OpenFailure instead of reading through a null pointer.
        const OpenFailure *why = failure ? std::get_if<OpenFailure>(&*failure) : nullptr;
        OpenFailure unknown;
        // open_failure() names the port by device_path in most of its sentences, so the stand-by
        // failure needs at least this field to say which port is meant.
        unknown.device_path = session.port_name();
        return tr("Can't open %1: %2").arg(port, open_failure(why ? *why : unknown));
    }
    case ServoSession::LinkState::Lost: {
        // The same guard as for a failed opening. A default PortLoss is enough here, because
        // port_lost() does not look at its argument and the port's name is already in the
        // sentence.
        const PortLoss *loss = failure ? std::get_if<PortLoss>(&*failure) : nullptr;
        return tr("Lost the port %1: %2").arg(port, port_lost(loss ? *loss : PortLoss()));
    }
    // Polling is the one state that goes on below; the others have returned their sentence by now.
    case ServoSession::LinkState::Polling:
        break;
    }
    // ID 0 stands for no attached servo. It is tested first because the slot, the read position
    // and the item's name below mean something only for an attached one.
    const std::uint16_t app_id = session.attached_app_id();
    if (app_id == 0)
        return tr("Polling the bus on %1: no servo has answered yet. Check the servo's power and "
                  "wiring.")
            .arg(port);
    const QString id = QString::number(app_id);
    const QString slot = QString::number(session.attached_slot());
    // Comes before the reading progress: a servo that has not answered on this port must not be
    // announced as "all values read" because of values read earlier.
    if (!session.attached_current())
        return tr("Servo ID %1 in slot %2 has not answered on %3 yet: its values are not current.")
            .arg(id, slot, port);

    // Counts from zero and also serves as the index into servo_param_prims. The test against
    // READ_SEQUENCE_END has to stay ahead of that lookup, since the end position names no item to
    // read.
    const int position = session.read_position();
    const QString count = QString::number(READ_SEQUENCE_END);
    if (position >= READ_SEQUENCE_END) {
        // With a replaced servo the old ID becomes %1 and the other markers move up by one, so the
        // two wordings need their own argument lists.
        if (extras.replaced)
            return tr("Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: all %4 "
                      "values read.")
                .arg(QString::number(*extras.replaced), id, slot, count);
        return tr("Servo ID %1 in slot %2: all %3 values read.").arg(id, slot, count);
    }
    // People count from one: position 0 is shown as value 1, and the last position,
    // READ_SEQUENCE_END - 1, as the full count.
    const QString number = QString::number(position + 1);
    const QString item = item_label(servo_param_prims[static_cast<std::size_t>(position)]);
    // The read position stays the same while a read is repeated, so only this flag tells waiting
    // on a silent servo from ordinary progress.
    if (session.reads_unanswered()) {
        if (extras.replaced)
            return tr("Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: it does "
                      "not answer the read of value %4 of %5 (%6); asking again…")
                .arg(QString::number(*extras.replaced), id, slot, number, count, item);
        return tr("Servo ID %1 in slot %2: it does not answer the read of value %3 of %4 (%5); "
                  "asking again…")
            .arg(id, slot, number, count, item);
    }
    if (extras.replaced)
        return tr("Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: reading "
                  "value %4 of %5 (%6)…")
            .arg(QString::number(*extras.replaced), id, slot, number, count, item);
    return tr("Servo ID %1 in slot %2: reading value %3 of %4 (%5)…")
        .arg(id, slot, number, count, item);
}

QString WindowText::standing(const ServoSession &session)
{
    return standing(session, Standing());
}

// The link's faults ---------------------------------------------------------

namespace {

// Goes from the least known to the most exact: no owner known, a mode that should have let the
// user in, the system's serial group with the command to join it, and last a plain account of who
// may open the device. WindowText::tr keeps the sentences in the same translation context as those
// of the members.
QString permission_denied(const OpenFailure &failure)
{
    const DeviceCheck &device = failure.device;
    const QString path = echoed(failure.device_path);
    // Without an owner there is nothing to say about group or mode, so the sentence names only the
    // path.
    if (device.owner.isEmpty())
        return WindowText::tr("Permission denied: you may not use %1. Ask an administrator for "
                              "access to it.")
            .arg(path);

    // Four octal digits, padded with zeros, as ls and chmod users know them: a mode of 432 becomes
    // "0660".
    const QString mode = QStringLiteral("%1").arg(device.mode, 4, 8, QLatin1Char('0'));
    const OpenableBy openable = openable_by(device.mode);
    // True when joining the device's group would open the port. With mode 0600, for instance, it
    // would not, and no group is then suggested.
    const bool group_may = openable == OpenableBy::OwnerAndGroup || openable == OpenableBy::Group;
    // The mode lets everyone in, so something else keeps this user out.
    if (openable == OpenableBy::Everyone)
        return WindowText::tr("Permission denied: %1 belongs to %2:%3 with mode %4, which lets "
                              "everyone open it, yet the system refused. Ask an administrator.")
            .arg(path, device.owner, device.group, mode);
    // The command is offered only if the device belongs to the very group this system uses for
    // serial ports. The test for an empty name keeps an unknown serial group from matching a
    // device whose group is unknown too.
    if (group_may && !serial_device_group().isEmpty() && device.group == serial_device_group())
        return WindowText::tr("Permission denied: %1 belongs to %2:%3 with mode %4. Add %5 to the "
                              "%3 group (sudo usermod -aG %3 %5), then log out and in again.")
            .arg(path, device.owner, device.group, mode, failure.user);

    // Holds the wording with its markers still open; they are filled once, after the switch. Each
    // wording needs all of %1 to %4: arg() with several arguments hands them out in rising order
    // of the markers found, so leaving out %3 would print the group where the mode belongs.
    QString who;
    switch (openable) {
    case OpenableBy::OwnerAndGroup:
        who = WindowText::tr("Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 and "
                             "members of group %3 may open it.");
        break;
    case OpenableBy::Owner:
        who = WindowText::tr(
            "Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 may open it.");
        break;
    case OpenableBy::Group:
        who = WindowText::tr("Permission denied: %1 belongs to %2:%3 with mode %4, so only "
                             "members of group %3 may open it.");
        break;
    // Everyone has returned above and stands here only to make the switch complete; in practice
    // this wording is for NoOne.
    case OpenableBy::Everyone:
    case OpenableBy::NoOne:
        who = WindowText::tr("Permission denied: %1 belongs to %2:%3 with mode %4, so no one but "
                             "an administrator may open it.");
        break;
    }
    // Membership of the group root is not suggested, as it would reach well beyond this one port.
    // Nor is a group suggested whose members the mode keeps out.
    const QString what_to_do = group_may && device.group != QLatin1String("root")
        ? WindowText::tr("Ask an administrator to add you to group %1, then log out and in again.")
              .arg(device.group)
        : WindowText::tr("Ask an administrator.");
    return WindowText::then(who.arg(path, device.owner, device.group, mode), what_to_do);
}

// Says as much about the holder of the port as was found out: name and process number, the number
// alone, or just that another program has it.
QString in_use(const OpenFailure &failure)
{
    const QString port = echoed(failure.port_name);
    const DeviceCheck &device = failure.device;
    // A name counts only together with a process number above zero; a name alone falls through to
    // the general sentence.
    if (device.lock_pid > 0 && !device.lock_holder.isEmpty())
        return WindowText::tr("%1 is in use by %2 (process %3). Close it and press Connect again.")
            .arg(port, echoed(device.lock_holder), QString::number(device.lock_pid));
    if (device.lock_pid > 0)
        return WindowText::tr("%1 is in use by process %2. Close it and press Connect again.")
            .arg(port, QString::number(device.lock_pid));
    return WindowText::tr("%1 is in use by another program. Close it and press Connect again.")
        .arg(port);
}

QString not_serial_port(const OpenFailure &failure)
{
    const QString path = echoed(failure.device_path);
    switch (failure.device.kind) {
    case FileKind::RegularFile:
        return WindowText::tr("Not a serial port: %1 is a regular file. Choose the adapter's port.")
            .arg(path);
    case FileKind::Directory:
        return WindowText::tr("Not a serial port: %1 is a directory. Choose the adapter's port.")
            .arg(path);
    case FileKind::Other:
        return WindowText::tr("Not a serial port: %1 is a block device, pipe or socket. Choose "
                              "the adapter's port.")
            .arg(path);
    case FileKind::NonTerminal:
        return WindowText::tr("Not a serial port: %1 is a device that does not take serial "
                              "settings. Choose the adapter's port.")
            .arg(path);
    // These kinds do not explain the refusal, so the general sentence after the switch serves
    // them. With the kinds listed and no default label, a compiler that checks enum switches can
    // point out a newly added one.
    case FileKind::Unknown:
    case FileKind::Terminal:
    case FileKind::Device:
        break;
    }
    return WindowText::tr("Not a serial port: %1 is not a device that takes serial settings. "
                          "Choose the adapter's port.")
        .arg(path);
}

// The wording adds the closing full stop itself, so system_text is expected without one.
QString system_says(const QString &system_text)
{
    return WindowText::tr("The system says: %1.").arg(system_text);
}

} // namespace

QString WindowText::open_failure(const OpenFailure &failure)
{
    const DeviceCheck &device = failure.device;
    const QString path = echoed(failure.device_path);
    switch (failure.fault) {
    case PortFault::NoPortChosen:
        return tr("No port chosen: no serial port was found. Plug in the adapter, then press "
                  "Connect.");
    case PortFault::NoSuchPort:
        // A circle of links is reported before a dangling target, because it has no final target
        // that could be named as missing.
        if (device.link_loop)
            return tr("No such port: %1 is a link that leads round in a circle. Choose the "
                      "adapter's port.")
                .arg(path);
        if (!device.dangling_target.isEmpty())
            return tr("No such port: %1 leads to %2, which does not exist. Check that the adapter "
                      "is plugged in and choose its port.")
                .arg(path, echoed(device.dangling_target));
        return tr("No such port: %1 does not exist. Check that the adapter is plugged in and "
                  "choose its port.")
            .arg(path);
    case PortFault::PermissionDenied:
        return permission_denied(failure);
    case PortFault::InUse:
        return in_use(failure);
    case PortFault::NotSerialPort:
        return not_serial_port(failure);
    // A fault without a known cause gets the general sentence at the end, which still names the
    // path.
    case PortFault::Unknown:
        break;
    }
    return tr("The system would not open %1 as a serial port. Check the adapter and choose its "
              "port.")
        .arg(path);
}

// The argument is not used: the advice is the same for each loss. The callers put the port's name
// in front.
QString WindowText::port_lost(const PortLoss &)
{
    return tr("The adapter was unplugged or its driver stopped. Plug it back in and press "
              "Connect.");
}

QStringList WindowText::failure_lines(const LinkFailure &failure)
{
    if (const OpenFailure *open = std::get_if<OpenFailure>(&failure)) {
        // A failed opening gives one or two list entries, our explanation and then the system's
        // text if there is any. A lost port, below, gives a single entry with both joined.
        QStringList lines{open_failure(*open)};
        if (!open->system_text.isEmpty())
            lines << system_says(open->system_text);
        return lines;
    }
    // Relies on LinkFailure having just these two alternatives: std::get throws
    // std::bad_variant_access if the variant holds something else, so a third kind of failure
    // needs its own branch before this line.
    const PortLoss &loss = std::get<PortLoss>(failure);
    const QString line = tr("Lost port %1: %2").arg(loss.port_name, port_lost(loss));
    return {loss.system_text.isEmpty() ? line : then(line, system_says(loss.system_text))};
}

// Describes a request from the bytes of its frame alone, so it needs no record of who asked for
// it. The order of the tests matters: reads first, whatever their item, then the two items that
// are commands rather than settings, and what remains is an ordinary write.
QString WindowText::not_sent(const QByteArray &frame)
{
    const QString app_id = QString::number(BusFrame::app_id(frame));
    const std::uint8_t item = frame_item(frame);
    if (BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_READ)
        return tr("Not sent, the link stopped: read of %1 from servo ID %2.")
            .arg(item_label(item), app_id);
    if (item == SAVE_FILE)
        return tr("Not sent, the link stopped: save of servo ID %1.").arg(app_id);
    if (item == TRESK_CMD) {
        // The position is taken from the second byte of the value field. Anything other than left
        // or right is called the center, as in moving().
        switch (BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE + 1)) {
        case TRESK_LEFT:
            return tr("Not sent, the link stopped: move of servo ID %1 to its left end.")
                .arg(app_id);
        case TRESK_RIGHT:
            return tr("Not sent, the link stopped: move of servo ID %1 to its right end.")
                .arg(app_id);
        default:
            return tr("Not sent, the link stopped: move of servo ID %1 to its center.").arg(app_id);
        }
    }
    return tr("Not sent, the link stopped: write of %1 = %2 to servo ID %3.")
        .arg(item_label(item), value_text(item, response_value(frame)), app_id);
}

// Requests ------------------------------------------------------------------

QString WindowText::refused(const ServoSession &session, ServoSession::Refusal why)
{
    switch (why) {
    // No refusal gives the empty string after the switch.
    case ServoSession::Refusal::None:
        break;
    case ServoSession::Refusal::NotConnected:
        return tr("Not connected: choose the port and press Connect. Nothing was sent.");
    case ServoSession::Refusal::NoServo:
        return tr("No servo is attached: nothing was sent.");
    case ServoSession::Refusal::NotCurrent:
        return tr("Servo ID %1 has not answered on %2 yet: nothing was sent.")
            .arg(QString::number(session.attached_app_id()), port_of(session));
    case ServoSession::Refusal::LineBusy:
        return tr("The line is busy: %n requests still wait to be sent; nothing more was sent.",
            nullptr, session.waiting_requests());
    case ServoSession::Refusal::Loading:
        // The load is looked up again and may be gone; the sentence then comes without a file name
        // rather than reading an absent load.
        return tr("Not loaded: %1 is still being written.")
            .arg(session.load() ? echoed(session.load()->file_name) : QString());
    }
    return QString();
}

QString WindowText::number_refused(std::uint8_t item, const QString &typed)
{
    const ValueRange range = value_range(item);
    // Blanks alone count as empty: "   " gets this sentence, not one that quotes nothing between
    // its quotation marks.
    if (typed.trimmed().isEmpty())
        return tr("%1 is empty: type a whole number from %2 to %3. Nothing was sent.")
            .arg(item_title(item), QString::number(range.minimum), QString::number(range.maximum));
    // The typed text goes in together with the others in one arg() call, which fills the markers
    // in a single pass, so typing "%2" is shown as typed and not taken for a marker.
    return tr("%1 takes a whole number from %2 to %3: \"%4\" was not sent.")
        .arg(item_title(item), QString::number(range.minimum), QString::number(range.maximum),
            echoed(typed.trimmed(), NUMBER_SHOWN_CHARS));
}

QString WindowText::shared_id_refused(std::uint16_t app_id, const QList<int> &slots_shared)
{
    return tr("%1 Nothing was sent. To write to all of them alike, select them all in \"All "
              "servos…\".")
        .arg(id_clash(app_id, slots_shared));
}

QString WindowText::bus_writing_refused()
{
    return tr("Settings are being written to the servos selected in \"All servos…\": nothing was "
              "sent.");
}

QString WindowText::writing(std::uint8_t item, int value)
{
    return tr("Writing %1 = %2 and saving it…").arg(item_label(item), value_text(item, value));
}

QString WindowText::write_finished(const ServoSession::WriteReport &report)
{
    const std::uint8_t item = report.item;
    switch (report.outcome) {
    // Shows the value read back, not the one sent, so the sentence rests on what the servo
    // reported.
    case ServoSession::Outcome::Confirmed:
        return tr("%1 = %2 saved and read back.")
            .arg(item_title(item), value_text(item, report.held));
    case ServoSession::Outcome::HeldOtherwise:
        return tr("%1: %2 was written, but the servo holds %3.")
            .arg(item_title(item), value_text(item, report.written), value_text(item, report.held));
    // Nothing is said of a write that a later one overtook. In a load's report, by contrast,
    // load_finished() lists such a write.
    case ServoSession::Outcome::Superseded:
        return QString();
    case ServoSession::Outcome::NotConfirmed:
        return tr("%1 = %2 was sent, not confirmed: no read-back came.")
            .arg(item_title(item), value_text(item, report.written));
    case ServoSession::Outcome::NotSent:
        return tr("%1 = %2 was not sent: the link stopped first.")
            .arg(item_title(item), value_text(item, report.written));
    }
    return QString();
}

QString WindowText::moving(std::uint8_t position)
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

// Loads ---------------------------------------------------------------------

QString WindowText::load_progress(const ServoSession::LoadReport &load)
{
    // With no write under way there is no item to name, and the result is empty.
    if (!load.in_flight)
        return QString();
    const auto [item, value] = *load.in_flight;
    // done holds the finished writes, so the one under way is the next: with 3 done of 10 it reads
    // "writing 4 of 10".
    return tr("Loading %1: writing %2 of %3, %4 = %5…")
        .arg(echoed(load.file_name), QString::number(load.done.size() + 1),
            QString::number(load.total), item_label(item), value_text(item, value));
}

// Sorts the writes into four lists by what became of them, then says either that the load went
// through or, list by list, how far it got. The person needs the second form to know which
// settings of the servo have changed.
QString WindowText::load_finished(const ServoSession::LoadReport &load)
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
        // An overtaken write counts as one the servo holds otherwise, so that it is not missing
        // from the report.
        case ServoSession::Outcome::HeldOtherwise:
        case ServoSession::Outcome::Superseded:
            held_otherwise << tr("%1 = %2 instead of %3", "what a setting holds after a write")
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
    const QString name = echoed(load.file_name);
    // Neither sentence in this branch mentions unconfirmed or unwritten settings, so it depends on
    // complete() being false whenever there are such.
    if (load.complete()) {
        if (held_otherwise.isEmpty())
            return tr("Loaded %1: %2 of %2 written, all confirmed.")
                .arg(name, QString::number(load.total));
        return tr("Loaded %1: %2 of %2 written, but the servo holds %3.")
            .arg(name, QString::number(load.total), listed(held_otherwise));
    }
    // The write under way when the load stopped is not yet in done. It may have reached the servo,
    // so it belongs with the unconfirmed ones and not with those not written.
    if (load.in_flight)
        not_confirmed << item_label(load.in_flight->first);
    // These follow the writes in done that ended as NotSent, so both kinds appear in one list.
    for (const auto &write : load.not_written)
        not_written << item_label(write.first);
    // Only lists with something in them add a sentence. If two of five were confirmed, one was
    // under way and two were still to come, the report names the two, then the one as not
    // confirmed, then the last two as not written.
    QString text = tr("Loading %1 stopped.").arg(name);
    if (!confirmed.isEmpty())
        text = then(text, tr("Written and confirmed: %1.").arg(listed(confirmed)));
    if (!held_otherwise.isEmpty())
        text = then(text, tr("Written, but the servo holds %1.").arg(listed(held_otherwise)));
    if (!not_confirmed.isEmpty())
        text = then(text, tr("Sent, not confirmed: %1.").arg(listed(not_confirmed)));
    if (!not_written.isEmpty())
        text = then(text, tr("Not written: %1.").arg(listed(not_written)));
    return text;
}

// The servos ----------------------------------------------------------------

QString WindowText::servo_silent(std::uint16_t app_id, int slot)
{
    return tr("The servo with ID %1 in slot %2 stopped answering: its controls are off until it "
              "answers again.")
        .arg(QString::number(app_id), QString::number(slot));
}

// The port list -------------------------------------------------------------

QString WindowText::chosen_while_connected(const QString &chosen, const QString &port)
{
    // Choosing a port does not switch to it, so the sentence also says which port the values on
    // screen still come from.
    return tr("%1 is chosen: press Connect to use it. The values shown are from %2.")
        .arg(chosen, port);
}

QString WindowText::chosen_port_missing(const QString &chosen)
{
    return tr("%1 is not there: plug the adapter back in, or choose another port. Nothing was "
              "opened.")
        .arg(chosen);
}

// The marked buttons ------------------------------------------------------

QString WindowText::current_range()
{
    return tr("Current range");
}

QString WindowText::last_position()
{
    return tr("Last position commanded");
}

// Settings files ------------------------------------------------------------

QString WindowText::settings_files()
{
    // The form is that of Qt's file dialogs: ";;" parts the filters and the patterns stand in
    // parentheses. A translation may change the words but has to keep both.
    return tr("Servo settings (*.json);;All files (*)");
}

QString WindowText::servo_in_slot(std::uint16_t app_id, int slot)
{
    // arg() with several arguments takes strings, not numbers, hence the conversions.
    return tr("ID %1 in slot %2").arg(QString::number(app_id), QString::number(slot));
}

QString WindowText::save_servo_changed(std::uint16_t app_id)
{
    return tr("Not saved: servo ID %1 stopped answering or another servo was attached while the "
              "file was chosen. Nothing was written.")
        .arg(app_id);
}

QString WindowText::save_values_unread()
{
    return tr("Not saved: the servo's values are not all read yet.");
}

QString WindowText::save_failed(const QString &file_name, const QString &reason)
{
    // One arg() call for both: in a chain, a file name containing "%2" would have the reason put
    // into it. The full stop is part of the wording, so the reason comes without one.
    return tr("Not saved: %1: %2.").arg(echoed(file_name), reason);
}

QString WindowText::saved(std::uint16_t app_id, int slot, const QString &file_name)
{
    return tr("Saved the settings of servo ID %1 in slot %2 to %3.")
        .arg(QString::number(app_id), QString::number(slot), echoed(file_name));
}

QString WindowText::load_values_unread()
{
    return tr("Not loaded: the servo's values are not all read yet.");
}

QString WindowText::load_refused(const QString &file_name, const QString &reason)
{
    return tr("Not loaded: %1: %2. Nothing was written.").arg(echoed(file_name), reason);
}

QString WindowText::nothing_to_load(const QString &file_name)
{
    return tr("%1 holds what the servo holds: nothing to write.").arg(echoed(file_name));
}

QString WindowText::load_servo_changed()
{
    return tr("Not loaded: the servo changed meanwhile. Nothing was written.");
}

QString WindowText::load_declined(const QString &file_name)
{
    return tr("%1 was not loaded: nothing was written.").arg(echoed(file_name));
}
