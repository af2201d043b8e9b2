#pragma once

// Several virtual servos on a held line, driven one cycle at a time: what
// the whole bus's reading and writing send, frame by frame.

#include "config/bus_reader.h"
#include "config/parameter_items.h"
#include "config/servo_session.h"
#include "config/settings_table.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "link/serial_thread_p.h"
#include "sim/servo_model.h"
#include "support/console_capture.h"
#include "support/held_link.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>

inline bool is_read(const QByteArray &frame)
{
    return BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_READ;
}

inline int slot_of(const QByteArray &frame)
{
    return BusFrame::phyid_index(BusFrame::byte_at(frame, BusFrame::OFFSET_PHYID));
}

/// Virtual servos on a held line that hear every frame the test lets out,
/// one cycle at a time.
struct HeldServos
{
    /// What went over the line in one cycle: our frame, then the answers.
    struct Cycle
    {
        QByteArray sent;
        QList<QByteArray> answers;
    };

    /// The held link the cycles run on.
    SerialThread *line = nullptr;
    std::list<ServoModel> servos;
    QList<Cycle> cycles;

    /// A servo whose settings differ from every other servo's by \a base.
    ServoModel &add(int slot, std::uint16_t app_id, int base)
    {
        ServoModel &servo = servos.emplace_back(slot, app_id);
        for (int index = 0; index < READ_SEQUENCE_END; ++index) {
            const std::uint8_t item = servo_param_prims[std::size_t(index)];
            const Setting &setting = *setting_of(item);
            servo.set_value(item, std::uint16_t(setting.range.minimum + (base + index) % 3));
        }
        return servo;
    }

    void cycle()
    {
        QCoreApplication::processEvents();
        Cycle now{SerialThreadSteps::next_frame(*line), {}};
        QByteArray input = now.sent;
        for (ServoModel &servo : servos)
            if (const std::optional<QByteArray> answer = servo.hear(now.sent)) {
                input += *answer;
                now.answers << *answer;
            }
        cycles << now;
        SerialThreadSteps::take_input(*line, input);
        QCoreApplication::processEvents();
    }

    QMap<std::uint8_t, int> values_of(const ServoModel &servo) const
    {
        QMap<std::uint8_t, int> values;
        for (std::uint8_t item : servo_param_prims) {
            const int raw = servo.live_value(item);
            values.insert(item, setting_of(item)->range.minimum < 0 ? int(std::int16_t(raw)) : raw);
        }
        return values;
    }

    /// The reads sent to \a app_id, by the session and by the reader.
    int reads_to(std::uint16_t app_id, int from_cycle = 0) const
    {
        int count = 0;
        for (int index = from_cycle; index < cycles.size(); ++index)
            if (is_read(cycles.at(index).sent) && BusFrame::app_id(cycles.at(index).sent) == app_id)
                ++count;
        return count;
    }

    /// The settings writes sent to \a app_id, saves left out.
    int writes_to(std::uint16_t app_id) const
    {
        int count = 0;
        for (const Cycle &cycle : cycles)
            if (BusFrame::byte_at(cycle.sent, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
                && BusFrame::app_id(cycle.sent) == app_id && setting_of(frame_item(cycle.sent)))
                ++count;
        return count;
    }

    /// Runs cycles until \a done holds, at most \a most of them.
    bool run_until(const std::function<bool()> &done, int most = 2000)
    {
        for (int count = 0; count < most && !done(); ++count) {
            cycle();
            QTest::qWait(1);
        }
        return done();
    }

    /// The most reads one servo held unanswered at any time.
    int most_outstanding() const
    {
        QMap<std::uint16_t, int> waiting;
        int most = 0;
        for (const Cycle &cycle : cycles) {
            if (is_read(cycle.sent))
                most = qMax(most, ++waiting[BusFrame::app_id(cycle.sent)]);
            for (const QByteArray &answer : cycle.answers)
                if (BusFrame::byte_at(answer, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_RESPONSE)
                    --waiting[BusFrame::app_id(answer)];
        }
        return most;
    }
};

/// A session and its bus reader on a held line, with virtual servos that
/// hear every frame the test lets out, one cycle at a time.
struct HeldBus : HeldServos
{
    ServoSession session{HeldLink::maker()};
    BusReader reader{session};
    ConsoleCapture console;

    HeldBus()
    {
        session.start_link(QStringLiteral("held-line"));
        line = session.worker();
    }
    ~HeldBus() { session.stop_link(); }

    bool all_read() const
    {
        const QList<BusReader::Servo> heard = reader.servos();
        return !heard.isEmpty()
            && std::all_of(heard.begin(), heard.end(), [this](const BusReader::Servo &servo) {
                   return servo.silent || !reader.is_wanted(servo.app_id) || servo.complete();
               });
    }

    /// Runs cycles until every servo wanted is read; how many it took.
    int cycles_to_read(int most)
    {
        for (int count = 1; count <= most; ++count) {
            cycle();
            if (count > BusFrame::SLOT_COUNT && all_read())
                return count;
        }
        return -1;
    }

    /// Runs cycles until the reader is finished, its margin after the sweep
    /// passed in real time.
    bool finish()
    {
        QElapsedTimer waited;
        waited.start();
        while (!reader.finished() && waited.elapsed() < 30000) {
            cycle();
            QTest::qWait(1);
        }
        return reader.finished();
    }

    std::optional<BusReader::Servo> in_slot(int slot) const
    {
        for (const BusReader::Servo &servo : reader.servos())
            if (servo.slot == slot)
                return servo;
        return std::nullopt;
    }
};
