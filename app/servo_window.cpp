#include "app/servo_window.h"

#include "app/control_descriptions.h"
#include "app/field_caption.h"
#include "app/port_list.h"
#include "app/servo_list.h"
#include "config/parameter_items.h"
#include "link/console.h"
#include "link/serial_thread.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int SETTLING_CLOCK_MS = 100;

QPushButton *make_button(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLineEdit *make_field(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

} // namespace

servoWindow::servoWindow(QWidget *parent)
    : servoWindow(list_serial_ports, {}, parent)
{ }

servoWindow::servoWindow(PortLister list_ports, LinkMaker make_link, QWidget *parent)
    : QWidget(parent)
    , list_ports(std::move(list_ports))
    , make_link(std::move(make_link))
{
    if (!this->make_link)
        this->make_link = [](QObject *owner, const QString &port_name, TickCounters &ticks) {
            return new SerialThread(owner, port_name, ticks);
        };
    UI();
}

servoWindow::~servoWindow()
{
    if (sth)
        sth->stop();
}

void servoWindow::UI()
{
    button_connect = make_button(this, "button_connect", QStringLiteral("Connect"));
    servoList = new ServoList(this);
    servoList->setObjectName(QStringLiteral("servoList"));
    comList = new PortList(list_ports, this);
    comList->setObjectName(QStringLiteral("comList"));
    // Wide enough for the longest port name, also one plugged in later.
    comList->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    button_left = make_button(this, "button_left", QStringLiteral("Left"));
    button_center = make_button(this, "button_center", QStringLiteral("Center"));
    button_right = make_button(this, "button_right", QStringLiteral("Right"));
    edit_left = make_field(this, "edit_left");
    edit_center = make_field(this, "edit_center");
    edit_right = make_field(this, "edit_right");
    button_120 = make_button(this, "button_120", QStringLiteral("120 Deg"));
    button_90 = make_button(this, "button_90", QStringLiteral("90 Deg"));
    button_180 = make_button(this, "button_180", QStringLiteral("180 Deg"));
    button_motor_dir
        = make_button(this, "button_motor_dir", QStringLiteral("Motor Install Normal"));
    button_motor_dir->setCheckable(true);
    edit_p1 = make_field(this, "edit_p1");
    edit_p2 = make_field(this, "edit_p2");
    edit_d1 = make_field(this, "edit_d1");
    edit_td = make_field(this, "edit_td");
    button_save_settings
        = make_button(this, "button_save_settings", QStringLiteral("&Save settings…"));
    edit_gap = make_field(this, "edit_gap");
    button_load_settings
        = make_button(this, "button_load_settings", QStringLiteral("&Load settings…"));

    status_line = new QLabel(this);
    status_line->setObjectName(QStringLiteral("status_line"));
    status_line->setWordWrap(true);
    status_line->setTextFormat(Qt::PlainText);
    status_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Long reasons wrap; they never widen the window.
    status_line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_line->setMinimumHeight(3 * status_line->fontMetrics().lineSpacing());
    status_line->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    glayout = new QGridLayout(this);
    glayout->addWidget(button_connect, 0, 0);
    glayout->addWidget(servoList, 0, 1);
    glayout->addWidget(comList, 0, 2);
    glayout->addWidget(button_left, 1, 0);
    glayout->addWidget(button_center, 1, 1);
    glayout->addWidget(button_right, 1, 2);
    glayout->addWidget(edit_left, 2, 0);
    glayout->addWidget(edit_center, 2, 1);
    glayout->addWidget(edit_right, 2, 2);
    glayout->addWidget(button_120, 3, 0);
    glayout->addWidget(button_90, 3, 1);
    glayout->addWidget(button_180, 3, 2);
    glayout->addWidget(button_motor_dir, 4, 1);
    glayout->addWidget(edit_p1, 5, 0);
    glayout->addWidget(edit_p2, 5, 2);
    glayout->addWidget(edit_d1, 6, 0);
    glayout->addWidget(edit_td, 6, 2);
    glayout->addWidget(button_save_settings, 7, 0);
    glayout->addWidget(edit_gap, 7, 1);
    glayout->addWidget(button_load_settings, 7, 2);
    glayout->addWidget(status_line, 8, 0, 1, 3);

    put_caption(edit_left, QStringLiteral("Left end"));
    put_caption(edit_right, QStringLiteral("Right end"));
    put_caption(edit_p1, QStringLiteral("P1"));
    put_caption(edit_p2, QStringLiteral("P2"));
    put_caption(edit_d1, QStringLiteral("D1"));
    put_caption(edit_td, QStringLiteral("TD"));
    put_caption(edit_gap, QStringLiteral("Gap"));

    // Nothing may be sent to a servo's position or range before one has
    // answered; the parameter fields stay open from the start.
    for (QWidget *control :
        std::initializer_list<QWidget *>{button_left, button_center, button_right, edit_left,
            edit_center, edit_right, button_120, button_90, button_180, button_motor_dir})
        control->setEnabled(false);

    settling_clock.setInterval(SETTLING_CLOCK_MS);
    connect(&settling_clock, &QTimer::timeout, this, &servoWindow::show_settling);

    connect(button_connect, &QPushButton::clicked, this, &servoWindow::get_servoes);
    connect(servoList, &ServoList::picked, this, &servoWindow::pick_servo);
    connect(button_save_settings, &QPushButton::clicked, this, &servoWindow::save_settings);
    connect(button_load_settings, &QPushButton::clicked, this, &servoWindow::load_settings);
    update_settings_buttons();
    connect_controls();
    describe_controls(this);
    show_where_things_stand();

    setWindowTitle(QStringLiteral("Servo Configuration"));
    const QPixmap icon(QStringLiteral("vy.png"));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    show();
}

void servoWindow::get_servoes()
{
    console_line(QStringLiteral("get servoes"));
    // Always wait for the old worker, even one that already cleared its flag:
    // it may still be closing the port that its successor wants to open.
    if (sth) {
        sth->stop();
        delete sth;
        sth = nullptr;
    }
    // An adapter plugged in since the list was last read is offered now.
    comList->refresh();
    const QString port = comList->currentText();
    sth = make_link(this, port, tick_counter);
    const int generation = ++link_generation;
    // Reports that an old worker left behind before it stopped are not about
    // the link the window holds now.
    const auto current = [this, generation] { return generation == link_generation; };
    connect(sth, &SerialThread::rx_packet, this, &servoWindow::serial_receive);
    // Only the attached servo's own silence detaches it: the window listens
    // to the timeout that names the slot, not to rx_timeout.
    connect(sth, &SerialThread::slot_timeout, this, [this, current](int slot, bool own_count) {
        if (current())
            slot_timeout(slot, own_count);
    });
    connect(sth, &SerialThread::port_opened, this, [this, current] {
        if (current())
            link_opened();
    });
    connect(sth, &SerialThread::polling_started, this, [this, current] {
        if (current())
            link_polling();
    });
    connect(sth, &SerialThread::open_failed, this, [this, current](const QString &reason) {
        if (current())
            link_open_failed(reason);
    });
    connect(sth, &SerialThread::port_lost, this, [this, current](const QString &reason) {
        if (current())
            link_lost(reason);
    });
    link = LinkState::Opening;
    settling_clock.stop();
    // No worker holds a port until the new one has opened it.
    button_connect->setText(QStringLiteral("Connect"));
    // The list names the servos heard on this connection; the servo attached
    // before is kept until it answers here or falls silent.
    servoList->forget_all();
    attached_heard_on_link = false;
    show_where_things_stand();
    sth->start();
}

void servoWindow::link_opened()
{
    link = LinkState::Settling;
    button_connect->setText(QStringLiteral("connected"));
    settling_since.start();
    settling_clock.start();
    show_settling();
}

void servoWindow::link_polling()
{
    link = LinkState::Polling;
    settling_clock.stop();
    button_connect->setText(QStringLiteral("connected"));
    show_where_things_stand();
}

void servoWindow::link_open_failed(const QString &reason)
{
    link = LinkState::OpenFailed;
    settling_clock.stop();
    button_connect->setText(QStringLiteral("Connect"));
    servoList->forget_all();
    // A servo attached through an earlier connection is out of reach now.
    if (appID != 0)
        reset_id();
    show_status(QStringLiteral("Can't open %1: %2").arg(sth->port_name(), reason));
}

void servoWindow::link_lost(const QString &reason)
{
    link = LinkState::Lost;
    settling_clock.stop();
    button_connect->setText(QStringLiteral("Connect"));
    servoList->forget_all();
    const QString unfinished = take_unfinished_load();
    reset_id();
    show_status(QStringLiteral("Lost the port %1: %2").arg(sth->port_name(), reason)
        + (unfinished.isEmpty() ? QString() : QLatin1Char(' ') + unfinished));
}

void servoWindow::show_settling()
{
    if (link != LinkState::Settling)
        return;
    const qint64 left_ms = qMax<qint64>(0, SerialThread::SETTLE_MS - settling_since.elapsed());
    show_status(QStringLiteral("%1 is open; letting the line settle (%2 s left)…")
                    .arg(sth->port_name())
                    .arg(double(left_ms) / 1000, 0, 'f', 1));
}

bool servoWindow::link_running() const
{
    return sth && sth->is_running();
}

QString servoWindow::status_text() const
{
    return status_line->text();
}

void servoWindow::show_status(const QString &text)
{
    status_line->setText(text);
}

void servoWindow::show_where_things_stand()
{
    const QString port = sth ? sth->port_name() : QString();
    switch (link) {
    case LinkState::NotConnected:
        return show_status(comList->count() == 0
                ? QStringLiteral("No serial port found: plug in the adapter, then press Connect.")
                : QStringLiteral("Choose the adapter's port and press Connect."));
    case LinkState::Opening:
        return show_status(QStringLiteral("Opening %1…").arg(port));
    case LinkState::Settling:
        return show_settling();
    case LinkState::OpenFailed:
    case LinkState::Lost:
        return;
    case LinkState::Polling:
        break;
    }
    if (appID == 0)
        return show_status(QStringLiteral("Polling the bus on %1: no servo has answered yet. "
                                          "Check the servo's power and wiring.")
                               .arg(port));
    const QString servo
        = QStringLiteral("Servo ID %1 in slot %2").arg(appID).arg(attached_phy_slot);
    if (servo_param_fsm < READ_SEQUENCE_END)
        return show_status(QStringLiteral("%1: reading value %2 of %3 (%4)…")
                               .arg(servo)
                               .arg(servo_param_fsm + 1)
                               .arg(READ_SEQUENCE_END)
                               .arg(item_label(servo_param_prims[servo_param_fsm])));
    show_status(QStringLiteral("%1: all %2 values read.").arg(servo).arg(READ_SEQUENCE_END));
}

void servoWindow::closeEvent(QCloseEvent *event)
{
    console_line(QStringLiteral("Thank you"));
    if (sth)
        sth->stop();
    event->accept();
}
