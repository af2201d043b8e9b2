#include "app/servo_window.h"

#include "app/accessible_interfaces.h"
#include "app/accessible_state.h"
#include "app/bus_table.h"
#include "app/bus_window.h"
#include "app/close_question.h"
#include "app/control_descriptions.h"
#include "app/field_caption.h"
#include "app/port_list.h"
#include "app/servo_list.h"
#include "app/status_line.h"
#include "config/parameter_items.h"
#include "config/shared_ids.h"
#include "link/console.h"
#include "link/serial_thread.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int SETTLING_CLOCK_MS = 100;
/// However many servos come and go, the list is redrawn at most four times a second.
constexpr int SERVO_LIST_CLOCK_MS = 250;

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
    // The window's widgets are on their way out: the session's last reports
    // go nowhere. The bus window goes first, and with it any writing of its
    // own; what has left the link is still saved.
    delete bus_window;
    conversation.disconnect(this);
    conversation.disconnect(bus_table);
    conversation.stop_link();
}

void servoWindow::UI()
{
    button_connect = make_button(this, "button_connect", QString());
    show_connect_state(button_connect, QString());
    servoList = new ServoList(this);
    servoList->setObjectName(QStringLiteral("servoList"));
    comList = new PortList(list_ports, this);
    comList->setObjectName(QStringLiteral("comList"));

    button_left = make_button(this, "button_left", tr("Left"));
    button_center = make_button(this, "button_center", tr("Center"));
    button_right = make_button(this, "button_right", tr("Right"));
    edit_center = make_field(this, "edit_center");
    button_save_settings = make_button(this, "button_save_settings", tr("&Save settings…"));
    button_load_settings = make_button(this, "button_load_settings", tr("&Load settings…"));
    button_all_servos = make_button(this, "button_all_servos", tr("&All servos…"));

    status_line = new StatusLine(this);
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
    glayout->addWidget(edit_center, 2, 1);
    build_setting_controls();
    glayout->addWidget(button_save_settings, 7, 0);
    glayout->addWidget(button_load_settings, 7, 2);
    glayout->addWidget(button_all_servos, 8, 0);
    glayout->addWidget(status_line, 9, 0, 1, 3);
    // The three columns share the width; extra height goes below the status
    // line, so that the grid stays together at the top.
    for (int column = 0; column < 3; ++column)
        glayout->setColumnStretch(column, 1);
    glayout->setRowStretch(10, 1);

    // Nothing may be sent to a servo's position or range before one has
    // answered; the parameter fields stay open from the start.
    for (QWidget *control :
        std::initializer_list<QWidget *>{button_left, button_center, button_right, edit_left,
            edit_center, edit_right, button_120, button_90, button_180, button_motor_dir})
        control->setEnabled(false);

    settling_clock.setInterval(SETTLING_CLOCK_MS);
    connect(&settling_clock, &QTimer::timeout, this, &servoWindow::refresh_status);
    servo_list_clock.setSingleShot(true);
    servo_list_clock.setInterval(SERVO_LIST_CLOCK_MS);
    connect(&servo_list_clock, &QTimer::timeout, this, [this] {
        if (servo_list_due)
            show_servos_heard();
    });

    connect(button_connect, &QPushButton::clicked, this, &servoWindow::get_servoes);
    connect(comList, QOverload<int>::of(&QComboBox::activated), this, [this] {
        const QString port = conversation.port_name();
        if (conversation.link_running() && comList->chosen_port() != port)
            show_note(WindowText::chosen_while_connected(comList->chosen_port(), port));
        else
            show_where_things_stand();
    });
    connect(comList, &PortList::refreshed, this, &servoWindow::refresh_status);
    connect(servoList, &ServoList::picked, this, [this](std::uint16_t app_id, int slot) {
        user_acted();
        conversation.pick(app_id, slot);
    });
    connect(button_save_settings, &QPushButton::clicked, this, &servoWindow::save_settings);
    connect(button_load_settings, &QPushButton::clicked, this, &servoWindow::load_settings);
    connect(button_all_servos, &QPushButton::clicked, this, &servoWindow::show_bus_window);
    bus_table = new BusTable(this);
    bus_table->follow(conversation);
    connect_session();
    update_settings_buttons();
    connect_controls();
    describe_controls(this);
    describe_marked_button({button_120, button_90, button_180}, WindowText::current_range());
    describe_marked_button({button_left, button_center, button_right}, WindowText::last_position());
    install_accessible_interfaces(this);
    show_where_things_stand();

    setWindowTitle(tr("Servo Configuration"));
    const QPixmap icon(QStringLiteral("vy.png"));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    show();
}

// Every setting's control, from the table of settings: a field with its
// caption, the motor toggle, or the range buttons.
void servoWindow::build_setting_controls()
{
    for (const Setting &setting : SERVO_SETTINGS) {
        switch (setting.shown) {
        case Shown::Field: {
            QLineEdit *field = make_field(this, setting.control);
            glayout->addWidget(field, setting.row, setting.column);
            put_caption(field, setting_text(setting.caption));
            setting_fields.insert(setting.item, field);
            break;
        }
        case Shown::Toggle: {
            QPushButton *toggle
                = make_button(this, setting.control, setting_text(setting.choices[0].caption));
            toggle->setCheckable(true);
            glayout->addWidget(toggle, setting.row, setting.column);
            setting_buttons.insert(QLatin1String(setting.control), toggle);
            break;
        }
        case Shown::Buttons:
            for (const SettingChoice &choice : choices_of(setting)) {
                QPushButton *button
                    = make_button(this, choice.control, setting_text(choice.caption));
                glayout->addWidget(button, choice.row, choice.column);
                setting_buttons.insert(QLatin1String(choice.control), button);
            }
            break;
        }
    }
    edit_left = field_of(LEFT_POINT_OFFSET);
    edit_right = field_of(RIGHT_POINT_OFFSET);
    edit_p1 = field_of(P1);
    edit_p2 = field_of(P2);
    edit_d1 = field_of(D1);
    edit_td = field_of(TD);
    edit_gap = field_of(POT_GAP);
    button_120 = setting_buttons.value(QStringLiteral("button_120"));
    button_90 = setting_buttons.value(QStringLiteral("button_90"));
    button_180 = setting_buttons.value(QStringLiteral("button_180"));
    button_motor_dir = setting_buttons.value(QStringLiteral("button_motor_dir"));
}

QLineEdit *servoWindow::field_of(std::uint8_t item) const
{
    return setting_fields.value(item);
}

QPushButton *servoWindow::button_of(const SettingChoice &choice) const
{
    return setting_buttons.value(QLatin1String(choice.control));
}

void servoWindow::connect_session()
{
    connect(
        &conversation, &ServoSession::link_state_changed, this, &servoWindow::link_state_changed);
    connect(&conversation, &ServoSession::servos_heard_changed, this, [this] {
        if (servo_list_clock.isActive()) {
            servo_list_due = true;
            return;
        }
        show_servos_heard();
    });
    connect(&conversation, &ServoSession::attached, this, &servoWindow::servo_attached);
    connect(&conversation, &ServoSession::detached, this, &servoWindow::servo_detached);
    connect(&conversation, &ServoSession::values_stale, this, &servoWindow::values_stale);
    connect(&conversation, &ServoSession::value_shown, this, &servoWindow::update_ui);
    connect(&conversation, &ServoSession::read_progress, this, [this] {
        update_settings_buttons();
        show_where_things_stand();
    });
    connect(&conversation, &ServoSession::reads_unanswered_changed, this,
        &servoWindow::show_where_things_stand);
    connect(&conversation, &ServoSession::write_started, this,
        [this](std::uint8_t item, int value) { show_note(WindowText::writing(item, value)); });
    connect(&conversation, &ServoSession::write_finished, this, &servoWindow::write_finished);
    connect(&conversation, &ServoSession::load_progress, this,
        [this](const ServoSession::LoadReport &load) {
            update_settings_buttons();
            show_note(WindowText::load_progress(load));
            if (close_question)
                close_question->follow(load);
        });
    connect(&conversation, &ServoSession::load_finished, this, &servoWindow::load_finished);
    connect(
        &conversation, &ServoSession::requests_dropped, this, [](const QList<QByteArray> &frames) {
            for (const QByteArray &frame : frames)
                console_line(WindowText::not_sent(frame));
        });
    connect(&conversation, &ServoSession::load_finished, this,
        [this](const ServoSession::LoadReport &load) {
            if (close_question)
                close_question->load_ended(load);
        });
}

void servoWindow::get_servoes()
{
    console_line(QStringLiteral("get servoes"));
    user_acted();
    // Always wait for the old worker, even one that already cleared its flag:
    // it may still be closing the port that its successor wants to open.
    if (sth) {
        conversation.stop_link();
        delete sth;
        sth = nullptr;
    }
    // An adapter plugged in since the list was last read is offered now; the
    // port chosen is the port opened, or none at all.
    comList->refresh();
    if (comList->chosen_missing()) {
        show_alert(WindowText::chosen_port_missing(comList->chosen_port()));
        return;
    }
    sth = make_link(this, comList->chosen_port(), tick_counter);
    conversation.use_link(sth);
    sth->start();
}

void servoWindow::link_state_changed()
{
    const LinkState state = conversation.link_state();
    // No worker holds a port until the new one has opened it.
    const bool holding = state == LinkState::Settling || state == LinkState::Polling;
    show_connect_state(button_connect, holding ? conversation.port_name() : QString());
    // Standard output hears what went wrong too, with the system's own words.
    if (state == LinkState::OpenFailed || state == LinkState::Lost)
        if (const std::optional<LinkFailure> &failure = conversation.link_failure())
            for (const QString &line : WindowText::failure_lines(*failure))
                console_line(line);
    if (state == LinkState::Settling)
        settling_clock.start();
    else
        settling_clock.stop();
    show_where_things_stand();
}

QString servoWindow::status_text() const
{
    return status_line->text();
}

void servoWindow::set_words_before_connect(const QString &words)
{
    before_connect = words;
    refresh_status();
}

void servoWindow::show_note(const QString &text)
{
    status_note = text;
    note_is_alert = false;
    refresh_status();
}

void servoWindow::show_alert(const QString &text)
{
    status_note = text;
    note_is_alert = true;
    refresh_status();
}

void servoWindow::show_where_things_stand()
{
    status_note.reset();
    refresh_status();
}

void servoWindow::user_acted()
{
    load_report.reset();
    replaced_servo.reset();
}

void servoWindow::refresh_status()
{
    // Until the machine's ports are read, none are known to be missing.
    const bool no_ports = comList->listed() && comList->count() == 0;
    const QString now = status_note
        ? *status_note
        : WindowText::standing(conversation, {no_ports, before_connect, replaced_servo});
    const LinkState link = conversation.link_state();
    const bool alert = load_report
        || (status_note ? note_is_alert : link == LinkState::OpenFailed || link == LinkState::Lost);
    QString said = load_report ? WindowText::then(now, *load_report) : now;
    // What the controls would reach is said whatever else is.
    const std::uint16_t app_id = conversation.attached_app_id();
    const QMap<std::uint16_t, QList<int>> shared
        = answering_shared_ids(conversation.servos_heard());
    if (!status_note && app_id != 0 && shared.contains(app_id))
        said = WindowText::then(said, WindowText::id_clash(app_id, shared.value(app_id)));
    status_line->say(said, alert);
}

void servoWindow::show_servos_heard()
{
    servo_list_due = false;
    std::optional<ServoSession::HeardServo> held;
    if (shown_app_id != 0) {
        const bool answering
            = conversation.attached_current() && conversation.attached_app_id() == shown_app_id;
        held = ServoSession::HeardServo{shown_app_id, shown_slot, !answering};
    }
    servoList->show_servos(conversation.servos_heard(), held);
    servo_list_clock.start();
    const bool shared = answering_shared_ids(conversation.servos_heard())
                            .contains(conversation.attached_app_id());
    if (shared != attached_shared) {
        attached_shared = shared;
        refresh_status();
    }
}

void servoWindow::show_bus_window()
{
    user_acted();
    if (!bus_window) {
        bus_window = new BusWindow(conversation, *bus_table, this);
        connect(bus_window, &BusWindow::attach_asked, this, [this](std::uint16_t app_id, int slot) {
            user_acted();
            conversation.pick(app_id, slot);
        });
    }
    bus_window->show();
    bus_window->raise();
    bus_window->activateWindow();
}

void servoWindow::closeEvent(QCloseEvent *event)
{
    if (!ready_to_close()) {
        event->ignore();
        return;
    }
    console_line(QStringLiteral("Thank you"));
    if (bus_window)
        bus_window->hide();
    const bool loading = conversation.load().has_value();
    // A write that has left is followed by its save before the link stops.
    conversation.stop_link();
    // Nobody reads the status line any more: what became of the load is said
    // on standard output.
    if (loading && load_report)
        console_line(*load_report);
    event->accept();
}

bool servoWindow::ready_to_close()
{
    if (closing_confirmed)
        return true;
    if (bus_window && bus_window->writing())
        return bus_window->ready_to_close(this, [this] {
            closing_confirmed = true;
            close();
        });
    const std::optional<ServoSession::LoadReport> &load = conversation.load();
    if (!load)
        return true;
    if (!close_question) {
        close_question = new CloseQuestion(*load, this);
        connect(close_question, &CloseQuestion::close_chosen, this, [this] {
            closing_confirmed = true;
            close();
        });
    }
    close_question->open();
    return false;
}
