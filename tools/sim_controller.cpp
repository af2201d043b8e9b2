/*
 * Turns typed commands into changes on the virtual bus and reports the outcome through said().
 * run() splits a line, takes off an optional slot and resolves it with targets() into servo
 * indexes, which the other methods work on. toggle_silence() and power_cycle_all() reach the same
 * helpers without a typed line. A servo that is switched off has an entry in powered_off, holding
 * whether it will be silent when it comes back; code that reads or changes the answering state has
 * to look there first, because the bus shows such a servo as silent.
 */
#include "tools/sim_controller.h"

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/echoed_text.h"
#include "sim/frame_description.h"
#include "sim/virtual_bus.h"
#include "tools/sim_options.h"

#include <QRandomGenerator>
#include <QTimer>

namespace {

const QString ALL = QStringLiteral("all");

/// A command as typed, and what it does in the user's language.
struct CommandHelp
{
    const char *synopsis;
    // Kept untranslated: QT_TRANSLATE_NOOP merely marks the text, and help() passes it to tr()
    // when the list is asked for, after the language has been chosen.
    const char *description;
};

/// The longest synopsis, "set [SLOT] ITEM=VALUE".
constexpr int SYNOPSIS_WIDTH = 21;

// Feeds the help list alone. run() compares the command names itself, so a new command needs an
// entry here and a branch there.
const CommandHelp COMMANDS[] = {
    {"silent [SLOT]",
        QT_TRANSLATE_NOOP("SimController", "the servo stops answering (it still hears)")},
    {"resume [SLOT]", QT_TRANSLATE_NOOP("SimController", "the servo answers again")},
    {"power [SLOT] [MS]",
        QT_TRANSLATE_NOOP("SimController",
            "power-cycle: off for MS ms (default 1000), then on with its saved values")},
    {"badsum [SLOT]", QT_TRANSLATE_NOOP("SimController", "its answers carry wrong checksums")},
    {"goodsum [SLOT]",
        QT_TRANSLATE_NOOP("SimController", "its answers carry right checksums again")},
    {"noise [COUNT]",
        QT_TRANSLATE_NOOP("SimController", "puts COUNT random bytes on the line (default 10)")},
    {"set [SLOT] ITEM=VALUE",
        QT_TRANSLATE_NOOP("SimController", "changes an item, live and saved (e.g. set P1=150)")},
    {"status",
        QT_TRANSLATE_NOOP("SimController", "each servo's slot, application ID, state and values")},
    {"help", QT_TRANSLATE_NOOP("SimController", "this list")},
    {"quit", QT_TRANSLATE_NOOP("SimController", "ends servo-sim")},
};

} // namespace

SimController::SimController(VirtualBus &bus, QObject *parent)
    : QObject(parent)
    , bus(bus)
{ }

QStringList SimController::help()
{
    QStringList lines;
    // leftJustified() pads but does not cut: "quit" gets 17 spaces to reach 21, and a synopsis
    // longer than SYNOPSIS_WIDTH would push its description out of the column.
    for (const CommandHelp &command : COMMANDS)
        lines << QStringLiteral("%1 %2").arg(
            QString::fromLatin1(command.synopsis).leftJustified(SYNOPSIS_WIDTH),
            tr(command.description));
    return lines;
}

// Blank lines are ignored without a message. The command word may be in any case; the words after
// it keep theirs. A leading number that can be a slot is taken as one: "power 5" switches off slot
// 5 for the default time, "power all 5" switches off all servos for 5 ms, and "power 500" does so
// for 500 ms, as 500 is no slot.
void SimController::run(const QString &line)
{
    QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString command = words.takeFirst().toLower();

    // An optional slot comes first: a number 0-31 or "all".
    std::optional<int> slot;
    // Needed besides slot, which is empty both for "all" and for no slot at all. It lets "status
    // all" be refused while "status" is accepted.
    bool slot_given = false;
    // The number after noise is a count. Read as a slot, the 10 of "noise 10" would be dropped and
    // the default count used.
    if (!words.isEmpty() && command != QLatin1String("noise")) {
        if (words.first().toLower() == ALL) {
            words.removeFirst();
            slot_given = true;
        } else if (const auto number = parse_slot(words.first())) {
            slot = number;
            words.removeFirst();
            slot_given = true;
        }
    }
    // Returns nothing, so that "return fail(...)" can report the error and leave run() in one
    // statement.
    const auto fail = [this, &line](const QString &why) {
        emit said(tr("%1: %2 (type help for the commands)").arg(echoed(line.trimmed()), why));
    };
    // Reports an empty result itself, so the callers just loop over nothing. They call it after
    // checking their arguments, which gives one message for a bad line, not two.
    const auto servos = [this, &slot, &fail]() {
        const QList<int> found = targets(slot);
        if (found.isEmpty())
            fail(slot ? tr("no servo on slot %1").arg(*slot) : tr("no servo on the line"));
        return found;
    };

    if (command == QLatin1String("silent") || command == QLatin1String("resume")) {
        if (!words.isEmpty())
            return fail(tr("expected a slot 0-31 or all"));
        set_answering(servos(), command == QLatin1String("resume"));
    } else if (command == QLatin1String("power")) {
        int off_ms = POWER_OFF_MS;
        if (!words.isEmpty()) {
            const auto number = parse_whole_number(words.takeFirst());
            // takeFirst() has already removed the number, so a word still left is one too many.
            // The upper limit is one hour, 3600000 ms, which fits the int below.
            if (!number || *number < 0 || *number > 3600 * 1000 || !words.isEmpty())
                return fail(tr("expected power [SLOT] [MS]"));
            off_ms = static_cast<int>(*number);
        }
        for (int index : servos())
            power_off(index, off_ms);
    } else if (command == QLatin1String("badsum") || command == QLatin1String("goodsum")) {
        if (!words.isEmpty())
            return fail(tr("expected a slot 0-31 or all"));
        const bool bad = command == QLatin1String("badsum");
        for (int index : servos()) {
            bus.set_bad_checksums(index, bad);
            emit said((bad ? tr("%1: wrong checksums") : tr("%1: right checksums"))
                          .arg(servo_label(index)));
        }
    } else if (command == QLatin1String("noise")) {
        int count = NOISE_BYTES;
        if (!words.isEmpty()) {
            const auto number = parse_whole_number(words.takeFirst());
            if (!number || *number < 1 || *number > 4096 || !words.isEmpty())
                return fail(tr("expected noise [COUNT] with COUNT 1-4096"));
            count = static_cast<int>(*number);
        }
        inject_noise(count);
    } else if (command == QLatin1String("set")) {
        // Exactly one word may be left: "P1=150" passes, while "P1 = 150" arrives as three words
        // and is refused.
        const auto value = words.size() == 1 ? parse_item_value(words.first()) : std::nullopt;
        if (!value)
            return fail(tr("expected set [SLOT] ITEM=VALUE"));
        for (int index : servos()) {
            bus.with_servo(
                index, [&value](ServoModel &servo) { servo.set_value(value->item, value->value); });
            emit said(status_line(index));
        }
    } else if (command == QLatin1String("status") || command == QLatin1String("help")
        || command == QLatin1String("quit")) {
        if (slot_given || !words.isEmpty())
            return fail(tr("%1 takes nothing after it").arg(command));
        if (command == QLatin1String("status"))
            for (int index = 0; index < bus.servo_count(); ++index)
                emit said(status_line(index));
        else if (command == QLatin1String("help"))
            for (const QString &text : help())
                emit said(text);
        else
            emit quit_requested();
    } else {
        fail(tr("unknown command"));
    }
}

// One servo that answers is enough to silence them all; they answer again when none does. With one
// silent and one answering, the first call silences both and the second wakes both.
void SimController::toggle_silence()
{
    QList<int> all;
    bool any_answering = false;
    for (int index = 0; index < bus.servo_count(); ++index) {
        all << index;
        // For a servo that is off, the stored state counts, true meaning silent. The bus would
        // call it silent in any case, since power_off() made it so.
        any_answering = any_answering
            || !(powered_off.contains(index) ? powered_off.value(index)
                                             : bus.servo(index).is_silent());
    }
    set_answering(all, !any_answering);
}

void SimController::power_cycle_all()
{
    for (int index = 0; index < bus.servo_count(); ++index)
        power_off(index, POWER_OFF_MS);
}

// Returns indexes on the bus, not slot numbers. Without a slot every servo matches; with one, the
// search goes on after the first match.
QList<int> SimController::targets(const std::optional<int> &slot)
{
    QList<int> found;
    for (int index = 0; index < bus.servo_count(); ++index)
        if (!slot || bus.servo(index).slot() == *slot)
            found << index;
    return found;
}

QString SimController::servo_label(int index) const
{
    const ServoModel servo = bus.servo(index);
    return tr("slot %1 app %2").arg(servo.slot()).arg(servo.app_id());
}

QString SimController::status_line(int index) const
{
    // A copy, so that the state, values and counters in the line all belong to the same moment.
    const ServoModel servo = bus.servo(index);
    // Off is tested first, because a servo that is off is silent on the bus too and would be shown
    // as such.
    const QString answering = powered_off.contains(index) ? tr("off", "a servo's state")
        : servo.is_silent()                               ? tr("silent", "a servo's state")
                                                          : tr("answering", "a servo's state");
    const QString state = servo.has_bad_checksums()
        ? tr("%1, wrong checksums", "a servo's state").arg(answering)
        : answering;
    QStringList values;
    for (std::uint8_t item : servo_param_prims) {
        // Read the value as a response carrying it would be read.
        const QByteArray response
            = BusFrame::make(BusFrame::PRIM_RESPONSE, servo.app_id(), item, servo.live_value(item));
        values << QStringLiteral("%1=%2").arg(
            QLatin1String(item_name(item)), frame_value_text(response));
    }
    // A single arg() call fills all five places at once, so a percent sign inside one text is not
    // taken for the place of the next.
    return tr("%1: %2; %3; %4 saves, %5 moves")
        .arg(servo_label(index), state, values.join(QLatin1Char(' ')),
            QString::number(servo.save_count()), QString::number(servo.moves().size()));
}

void SimController::set_answering(const QList<int> &servos, bool answering)
{
    for (int index : servos) {
        // A servo that is off takes up the new state when it comes back on.
        if (powered_off.contains(index))
            powered_off[index] = !answering;
        else
            bus.set_silent(index, !answering);
        emit said((answering ? tr("%1: answering") : tr("%1: silent")).arg(servo_label(index)));
    }
}

// Returns at once and leaves the switching on to a timer, so other commands can run during the
// outage.
void SimController::power_off(int index, int off_ms)
{
    // A second outage would store the silence of the first as the servo's own state, and the servo
    // would come back silent. The running timer keeps its time.
    if (powered_off.contains(index)) {
        emit said(tr("%1: already off").arg(servo_label(index)));
        return;
    }
    // Has to be read before the next line silences the servo.
    powered_off.insert(index, bus.servo(index).is_silent());
    bus.set_silent(index, true);
    emit said(tr("%1: off").arg(servo_label(index)));
    // With this as the context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(off_ms, this, [this, index] {
        // Taken out now rather than captured earlier, so that a silent or resume given during the
        // outage counts. Removing the entry also marks the servo as on again.
        const bool silent = powered_off.take(index);
        bus.with_servo(index, [silent](ServoModel &servo) {
            servo.power_cycle();
            servo.set_silent(silent);
        });
        emit said(tr("%1: on, with its saved values").arg(servo_label(index)));
    });
}

void SimController::inject_noise(int count)
{
    // The bytes need no initial value, since the loop overwrites each with a random one from 0 to
    // 255.
    QByteArray noise(count, Qt::Uninitialized);
    for (char &byte : noise)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    bus.inject(noise);
    if (log_noise)
        emit said(frame_log_line(bus.elapsed_ns(), QStringLiteral("noise"), noise));
    else
        emit said(count == 1 ? tr("1 byte of noise on the line")
                             : tr("%n bytes of noise on the line", nullptr, count));
}
