#include "app/servo_window.h"

#include "app/control_descriptions.h"
#include "link/console.h"
#include "link/serial_thread.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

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
    : servoWindow(list_serial_ports, parent)
{ }

servoWindow::servoWindow(PortLister list_ports, QWidget *parent)
    : QWidget(parent)
    , list_ports(std::move(list_ports))
{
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
    comList = new QComboBox(this);
    comList->setObjectName(QStringLiteral("comList"));
    for (const SerialPortEntry &port : list_ports())
        comList->addItem(port.name);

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
    edit_gap = make_field(this, "edit_gap");

    glayout = new QGridLayout(this);
    glayout->addWidget(button_connect, 0, 0);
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
    glayout->addWidget(edit_gap, 7, 1);

    // Nothing may be sent to a servo's position or range before one has
    // answered; the parameter fields stay open from the start.
    for (QWidget *control :
        std::initializer_list<QWidget *>{button_left, button_center, button_right, edit_left,
            edit_center, edit_right, button_120, button_90, button_180, button_motor_dir})
        control->setEnabled(false);

    connect(button_connect, &QPushButton::clicked, this, &servoWindow::get_servoes);
    connect_controls();
    describe_controls(this);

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
    sth = new SerialThread(this, comList->currentText(), tick_counter);
    connect(sth, &SerialThread::rx_packet, this, &servoWindow::serial_receive);
    connect(sth, &SerialThread::rx_timeout, this, &servoWindow::servo_timeout);
    connect(sth, &SerialThread::port_lost, this, &servoWindow::servo_timeout);
    sth->start();
    button_connect->setText(QStringLiteral("connected"));
}

void servoWindow::closeEvent(QCloseEvent *event)
{
    console_line(QStringLiteral("Thank you"));
    if (sth)
        sth->stop();
    event->accept();
}
