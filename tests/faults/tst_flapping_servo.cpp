// A servo with a loose wire: it answers, falls silent, answers again, over
// and over. Every silence long enough to count (five unanswered polls)
// detaches it exactly once, a shorter gap not at all, and every time it
// answers again it is attached and read afresh.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "link/serial_thread_p.h"
#include "sim/servo_model.h"
#include "sim/virtual_bus.h"
#include "support/bus_pace.h"
#include "support/window_rig.h"

#include <QtTest>

#include <random>

namespace {

constexpr int WAIT_MS = 20000;
constexpr int SERVO_SLOT = 3;
constexpr std::uint16_t APP_ID = 0x0102;
// A cycle lasts 20 to 30 ms: two minutes of polling.
constexpr int TWO_MINUTES_OF_CYCLES = 4800;
constexpr int LINE_FLAPS = 5;

struct Phase
{
    bool silent;
    int cycles;
};

// Answering phases long enough to be found again (a slot that fell silent
// left the active round, and the scan of the other slots polls it once in 32
// cycles) and attached; silences either clearly long enough to detach (six
// polls or more, the servo's slot getting every second frame) or clearly too
// short (three polls at most).
QList<Phase> flapping_schedule(int total_cycles)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> answering(40, 120);
    std::uniform_int_distribution<int> long_silence(12, 60);
    std::uniform_int_distribution<int> short_gap(1, 6);
    std::bernoulli_distribution brief(0.3);
    QList<Phase> phases;
    int cycles = 0;
    while (cycles < total_cycles) {
        phases << Phase{false, answering(random)};
        phases << Phase{true, brief(random) ? short_gap(random) : long_silence(random)};
        cycles += phases[phases.size() - 2].cycles + phases.last().cycles;
    }
    phases << Phase{false, answering(random)};
    return phases;
}

} // namespace

class tst_flapping_servo : public QObject
{
    Q_OBJECT

private slots:
    void two_minutes_of_flapping();
    void flapping_on_a_line();
};

// The window's own worker, on a held line, is driven cycle by cycle: what it
// sends goes to the servo, and the echo with the servo's answer comes back as
// the next cycle's input, as on the bus.
void tst_flapping_servo::two_minutes_of_flapping()
{
    WindowRig rig;
    QVERIFY(rig.connect_held());
    SerialThread *worker = rig.worker();
    int timeouts = 0;
    connect(worker, &SerialThread::rx_timeout, [&timeouts] { ++timeouts; });

    ServoModel servo(SERVO_SLOT, APP_ID);
    QByteArray sent;
    int long_silences = 0;
    int attaches = 0;
    int completed_reads = 0;
    bool was_read = false;
    for (const Phase &phase : flapping_schedule(TWO_MINUTES_OF_CYCLES)) {
        servo.set_silent(phase.silent);
        const int timeouts_before = timeouts;
        for (int cycle = 0; cycle < phase.cycles; ++cycle) {
            const bool was_attached = rig.window().attached_app_id() == APP_ID;
            QByteArray input = sent;
            if (const auto answer = servo.hear(sent))
                input += *answer;
            SerialThreadSteps::take_input(*worker, input);
            if (!was_attached && rig.window().attached_app_id() == APP_ID) {
                ++attaches;
                // Attached afresh: the read sequence starts over at RANGE.
                QCOMPARE(rig.window().session().read_position(), 0);
                QCOMPARE(worker->queued_frames().value(worker->queued_frames().size() - 1),
                    read_request(APP_ID, RANGE));
            }
            if (rig.window().session().read_position() == READ_SEQUENCE_END && !was_read)
                ++completed_reads;
            was_read = rig.window().session().read_position() == READ_SEQUENCE_END;
            sent = SerialThreadSteps::next_frame(*worker);
            QVERIFY(BusFrame::is_sound(sent));
        }
        if (!phase.silent) {
            QCOMPARE(timeouts, timeouts_before);
            QCOMPARE(rig.window().attached_app_id(), APP_ID);
            continue;
        }
        if (phase.cycles >= 12) {
            ++long_silences;
            QCOMPARE(timeouts, timeouts_before + 1);
            QCOMPARE(rig.window().attached_app_id(), std::uint16_t(0));
            QCOMPARE(rig.enabled_servo_controls(), 0);
        } else {
            QCOMPARE(timeouts, timeouts_before);
        }
    }
    QCOMPARE(timeouts, long_silences);
    QCOMPARE(attaches, long_silences + 1);
    QVERIFY(long_silences > 20);
    QVERIFY(completed_reads > 5);
}

void tst_flapping_servo::flapping_on_a_line()
{
    VirtualBus bus;
    const int servo = bus.add_servo(SERVO_SLOT, APP_ID);
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    rig.press_connect();
    int timeouts = 0;
    connect(rig.worker(), &SerialThread::rx_timeout, &rig.window(), [&timeouts] { ++timeouts; });

    for (int flap = 0; flap < LINE_FLAPS; ++flap) {
        QVERIFY(rig.wait_until_all_values_read());
        QCOMPARE(rig.window().attached_app_id(), APP_ID);
        QVERIFY2(bus_pace::count_explained(timeouts, flap, bus.heard()),
            qPrintable(QString::number(timeouts)));

        bus.set_silent(servo, true);
        QTRY_COMPARE_WITH_TIMEOUT(rig.window().attached_app_id(), std::uint16_t(0), WAIT_MS);
        // Twenty more frames to the silent bus: still one detach.
        const auto heard = bus.heard().size();
        QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() > heard + 20, WAIT_MS);
        QVERIFY2(bus_pace::count_explained(timeouts, flap + 1, bus.heard()),
            qPrintable(QString::number(timeouts)));
        QCOMPARE(rig.enabled_servo_controls(), 0);
        bus.set_silent(servo, false);
    }
    QVERIFY(rig.wait_until_all_values_read());
    QCOMPARE(rig.window().attached_app_id(), APP_ID);
    for (const HeardFrame &frame : bus.heard())
        QVERIFY(BusFrame::is_sound(frame.bytes));
    // Nothing but the read sequence went out, started afresh at each attach.
    int range_reads = 0;
    for (const QByteArray &request : queued_form(bus.heard())) {
        QCOMPARE(int(BusFrame::byte_at(request, BusFrame::OFFSET_PRIM)), int(BusFrame::PRIM_READ));
        range_reads += request == read_request(APP_ID, RANGE) ? 1 : 0;
    }
    QVERIFY2(bus_pace::count_explained(range_reads, LINE_FLAPS + 1, bus.heard()),
        qPrintable(QString::number(range_reads)));
}

QTEST_MAIN(tst_flapping_servo)
#include "tst_flapping_servo.moc"
