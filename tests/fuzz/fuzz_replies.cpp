// libFuzzer target: arbitrary bytes on the line, through the link worker's
// input handling and on into the window's reply handling, and arbitrary text
// in the fields that take numbers (the number entry itself has a target of
// its own, fuzz_number_entry).
//
// One input is both:
// - a series of cycles, each a length byte and that many bytes of input,
//   handed to SerialThread::take_input() of a fresh link worker whose
//   rx_packet and rx_timeout are connected directly to the window's slots;
//   after each cycle the link picks its next frame (its polling decides the
//   timeouts), and every request the window queued meanwhile is taken from
//   the window's own worker, addressed as the worker would, and must be a
//   sound frame the window could have asked for;
// - a text (as Latin-1 and as UTF-16) for the fields edit_p1 and edit_left,
//   which must send the number, a save and a read-back when it fits the
//   setting and a servo is attached, and nothing otherwise.
//
// Building a window per input would cost most of the time, so one window
// lives for the whole run and is brought back to "no servo" before each input.
// Anything wrong aborts, which libFuzzer reports with the input.

#include "app/serial_ports.h"
#include "app/servo_window.h"
#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "config/shared_ids.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "link/serial_thread.h"
#include "link/serial_thread_p.h"
#include "support/held_link.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Cycles without input at the end, so that a servo that answered and fell
// silent reaches its timeout.
constexpr int SILENT_CYCLES = 12;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_replies: %s\n", what);
        std::abort();
    }
}

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// A frame the window could have queued, as the worker sends it: an idle
// frame or a read of an item of the read sequence; a write or a save only
// where a field was used. Replies alone never make the window write.
void check_sent(const QByteArray &frame, bool field_writes)
{
    require(BusFrame::is_sound(frame), "a frame sent is damaged");
    const std::uint8_t prim = BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM);
    const std::uint8_t item = frame_item(frame);
    switch (prim) {
    case BusFrame::PRIM_IDLE:
        require(frame.mid(BusFrame::OFFSET_PRIM, 7) == QByteArray(7, '\0'), "idle frame not idle");
        break;
    case BusFrame::PRIM_READ: {
        bool known = false;
        for (std::uint8_t read : servo_param_prims)
            known = known || read == item;
        require(known, "read of an item outside the read sequence");
        require(frame.mid(BusFrame::OFFSET_VALUE, 3) == QByteArray(3, '\0'), "read with a value");
        break;
    }
    case BusFrame::PRIM_WRITE:
        require(field_writes && (item == SAVE_FILE || item == P1 || item == LEFT_POINT_OFFSET),
            "write of an unexpected item");
        require(BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE + 2) == 0, "write with byte 8 set");
        break;
    default:
        require(false, "frame of an unknown type sent");
    }
}

servoWindow *window = nullptr;

// Takes every request the window has queued, checking each as it would leave.
void send_queued(bool field_writes)
{
    SerialThread *worker = window->worker();
    while (!worker->queued_frames().isEmpty())
        check_sent(SerialThreadSteps::next_frame(*worker), field_writes);
}

// No servo, the read sequence at its start, the toggle unchecked, the fields
// empty: as a new window stands, but with its servo controls disabled.
void reset_window()
{
    SerialThread link(nullptr, QString());
    QObject::connect(&link, &SerialThread::rx_packet, window, &servoWindow::serial_receive,
        Qt::DirectConnection);
    // Let go of whatever servo the window holds, then attach one afresh,
    // which puts the read sequence back to its start, and let go again.
    window->servo_timeout();
    QByteArray attach = BusFrame::make(BusFrame::PRIM_DATA, 0xFFFE);
    BusFrame::address(attach, 0);
    SerialThreadSteps::take_input(link, BusFrame::idle_frame() + attach);
    window->servo_timeout();
    {
        auto *toggle = window->findChild<QPushButton *>(QStringLiteral("button_motor_dir"));
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(false);
    }
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        field->clear();
    send_queued(false);
    require(window->attached_app_id() == 0 && window->session().read_position() == 0,
        "window not reset");
}

// What the window queues when Return is pressed in a field holding this text.
void check_field(const char *name, std::uint8_t item, const QString &text)
{
    SerialThread *worker = window->worker();
    auto *field = window->findChild<QLineEdit *>(QLatin1String(name));
    // Only a field the user can type into takes a Return.
    field->setEnabled(true);
    field->setText(text);
    emit field->returnPressed();
    const QList<QByteArray> queued = worker->queued_frames();
    const FieldNumber number = read_field_number(text, value_range(item));
    const std::uint16_t app_id = window->attached_app_id();
    // A write to an ID that several slots answer to would reach them all.
    const bool shared = answering_shared_ids(window->session().servos_heard()).contains(app_id);
    if (number.verdict != FieldNumber::Verdict::Fits || app_id == 0 || shared) {
        require(queued.isEmpty(), "a field sent what it must not, or to nobody");
        return;
    }
    require(queued
            == QList<QByteArray>{write_value(app_id, item, number.value), save_request(app_id),
                read_request(app_id, item)},
        "a field's number did not give its write, a save and a read-back");
    send_queued(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    set_console_sink([](const QString &) {});
    static int argc = 1;
    static char name[] = "fuzz_replies";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    // A held line: "Connect" gives the window a worker that holds no port;
    // its queue collects what the window asks to send.
    window = new servoWindow(fixed_ports({QStringLiteral("held-line")}), HeldLink::maker());
    window->get_servoes();
    while (window->session().link_state() != ServoSession::LinkState::Polling)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));

    reset_window();
    SerialThread link(nullptr, QString());
    QObject::connect(&link, &SerialThread::rx_packet, window, &servoWindow::serial_receive,
        Qt::DirectConnection);
    QObject::connect(&link, &SerialThread::rx_timeout, window, &servoWindow::servo_timeout,
        Qt::DirectConnection);
    QObject::connect(&link, &SerialThread::rx_packet, [](const QByteArray &frame) {
        require(BusFrame::is_valid(frame), "a damaged frame passed on");
        require(BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) != BusFrame::PRIM_IDLE,
            "an idle frame passed on");
    });

    int at = 0;
    int cycles = 0;
    while (at < input.size() || cycles < SILENT_CYCLES) {
        QByteArray cycle;
        if (at < input.size()) {
            const int length = std::uint8_t(input[at++]);
            cycle = input.mid(at, length);
            at += cycle.size();
        } else {
            ++cycles;
        }
        SerialThreadSteps::take_input(link, cycle);
        require(window->session().read_position() >= 0
                && window->session().read_position() <= READ_SEQUENCE_END,
            "read sequence out of range");
        check_sent(SerialThreadSteps::next_frame(link), false);
        send_queued(false);
    }

    const QString latin = QString::fromLatin1(input);
    const QString utf16 = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(input.constData()), input.size() / 2);
    for (const QString &text : {latin, utf16}) {
        check_field("edit_p1", P1, text);
        check_field("edit_left", LEFT_POINT_OFFSET, text);
    }
    return 0;
}
