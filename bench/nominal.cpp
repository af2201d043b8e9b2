#include "bench/nominal.h"

#include "app/serial_ports.h"
#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "link/serial_thread.h"
#include "sim/held_link.h"
#include "sim/servo_model.h"

#include <QCoreApplication>

#include <thread>

namespace Nominal {

namespace {

constexpr int MAX_CYCLES = 2000;

} // namespace

double cycle_ms(bool input_arrives)
{
    const double windows = input_arrives ? 2 : 1;
    return TICK_INTERVAL * 1000 + windows * SerialThread::READ_WINDOW_MS;
}

double capped_cycle_ms()
{
    return TICK_INTERVAL * 1000 + SerialThread::MAX_READ_WINDOWS * SerialThread::READ_WINDOW_MS;
}

ReadSequenceBound read_sequence(int slot, std::uint16_t app_id)
{
    // A window on a held line: its worker holds no port, and its cycle steps
    // are driven here by hand.
    servoWindow window(fixed_ports({QStringLiteral("held-line")}), HeldLink::maker());
    window.get_servoes();
    SerialThread *worker = window.worker();
    while (window.link_state() != servoWindow::LinkState::Polling)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

    ServoModel servo(slot, app_id);
    ReadSequenceBound bound;
    bound.ms = SerialThread::SETTLE_MS;
    QByteArray input;
    while (bound.cycles < MAX_CYCLES) {
        bound.ms += cycle_ms(!input.isEmpty());
        ++bound.cycles;
        QByteArray sent;
        // Off the window's thread, so that the replies reach the window as
        // queued deliveries, as they do from the running worker.
        std::thread([&] {
            worker->take_input(input);
            sent = worker->next_frame();
        }).join();
        QCoreApplication::processEvents();
        if (window.read_position() == READ_SEQUENCE_END) {
            bound.done = true;
            break;
        }
        input = sent; // our own echo
        if (const auto answer = servo.hear(sent))
            input += *answer;
    }
    return bound;
}

} // namespace Nominal
