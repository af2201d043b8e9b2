#include "app/servo_window.h"

#include "app/accessible_interfaces.h"
#include "app/accessible_state.h"
#include "app/bus_table.h"
#include "app/bus_window.h"
#include "app/control_descriptions.h"
#include "app/field_caption.h"
#include "app/port_list.h"
#include "app/servo_controls.h"
#include "app/servo_list.h"
#include "app/settings_transfer.h"
#include "app/status_line.h"
#include "app/window_text.h"
#include "config/shared_ids.h"
#include "link/console.h"
#include "link/serial_thread.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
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

} // namespace

servoWindow::servoWindow(QWidget *parent)
    : servoWindow(list_serial_ports, {}, parent)
{ }

servoWindow::servoWindow(PortLister list_ports, LinkMaker make_link, QWidget *parent)
    : QWidget(parent)
    , list_ports(std::move(list_ports))
    , conversation(std::move(make_link))
{
    UI();
}

servoWindow::~servoWindow()
{
    // The window's widgets are on their way out: the session's last reports
    // go nowhere. The bus window goes first, and with it any writing of its
    // own; what has left the link is still saved.
    delete bus_window;
    for (QObject *listener : std::initializer_list<QObject *>{this, bus_table, settings})
        conversation.disconnect(listener);
    controls->disconnect(this);
    settings->disconnect(this);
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

    glayout = new QGridLayout(this);
    glayout->addWidget(button_connect, 0, 0);
    glayout->addWidget(servoList, 0, 1);
    glayout->addWidget(comList, 0, 2);
    // The fifteen servo controls in rows 1 to 6 and beside the settings
    // buttons in row 7, those buttons, then the rest.
    controls = new ServoControls(
        conversation, glayout, this, [this] { return bus_window && bus_window->writing(); });
    settings = new SettingsTransfer(
        conversation, glayout, this, [this] { return controls->refused_beside_bus(); });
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

    glayout->addWidget(button_all_servos, 8, 0);
    glayout->addWidget(status_line, 9, 0, 1, 3);
    // The three columns share the width; extra height goes below the status
    // line, so that the grid stays together at the top.
    for (int column = 0; column < 3; ++column)
        glayout->setColumnStretch(column, 1);
    glayout->setRowStretch(10, 1);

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
    connect(button_all_servos, &QPushButton::clicked, this, &servoWindow::show_bus_window);
    // What the controls and the settings files have to say.
    connect(controls, &ServoControls::acted, this, &servoWindow::user_acted);
    connect(controls, &ServoControls::note, this, &servoWindow::show_note);
    connect(controls, &ServoControls::alert, this, &servoWindow::show_alert);
    connect(controls, &ServoControls::note_ended, this, &servoWindow::show_where_things_stand);
    connect(settings, &SettingsTransfer::acted, this, &servoWindow::user_acted);
    connect(settings, &SettingsTransfer::note, this, &servoWindow::show_note);
    connect(settings, &SettingsTransfer::alert, this, &servoWindow::show_alert);
    connect(settings, &SettingsTransfer::report_changed, this, &servoWindow::refresh_status);
    bus_table = new BusTable(this);
    bus_table->follow(conversation);
    connect_session();
    settings->update_buttons();
    connect_controls();
    describe_controls(this);
    describe_marked_button(controls->range_buttons(), WindowText::current_range());
    describe_marked_button(controls->position_buttons(), WindowText::last_position());
    install_accessible_interfaces(this);
    show_where_things_stand();

    setWindowTitle(tr("Servo Configuration"));
    const QPixmap icon(QStringLiteral("vy.png"));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    show();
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
    // One servo's values never stand beside another's.
    connect(&conversation, &ServoSession::values_replaced, this, [this] {
        disable_UI();
        controls->clear_values();
    });
    connect(&conversation, &ServoSession::attached, this, &servoWindow::servo_attached);
    connect(&conversation, &ServoSession::detached, this, &servoWindow::servo_detached);
    connect(&conversation, &ServoSession::values_stale, this, &servoWindow::values_stale);
    connect(&conversation, &ServoSession::value_shown, this, &servoWindow::update_ui);
    connect(&conversation, &ServoSession::read_progress, this, [this] {
        settings->update_buttons();
        show_where_things_stand();
    });
    connect(&conversation, &ServoSession::reads_unanswered_changed, this,
        &servoWindow::show_where_things_stand);
    connect(
        &conversation, &ServoSession::requests_dropped, this, [](const QList<QByteArray> &frames) {
            for (const QByteArray &frame : frames)
                console_line(WindowText::not_sent(frame));
        });
}

void servoWindow::get_servoes()
{
    console_line(QStringLiteral("get servoes"));
    user_acted();
    conversation.drop_link();
    // An adapter plugged in since the list was last read is offered now; the
    // port chosen is the port opened, or none at all.
    comList->refresh();
    if (comList->chosen_missing()) {
        show_alert(WindowText::chosen_port_missing(comList->chosen_port()));
        return;
    }
    conversation.start_link(comList->chosen_port());
}

void servoWindow::link_state_changed()
{
    using LinkState = ServoSession::LinkState;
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

void servoWindow::set_words_before_connect(const QString &words)
{
    before_connect = words;
    refresh_status();
}

// A note covers the standing text until another replaces it or show_where_things_stand() drops it.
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
    settings->forget_report();
    replaced_servo.reset();
}

void servoWindow::refresh_status()
{
    // Until the machine's ports are read, none are known to be missing.
    const bool no_ports = comList->listed() && comList->count() == 0;
    const QString now = status_note
        ? *status_note
        : WindowText::standing(conversation, {no_ports, before_connect, replaced_servo});
    using LinkState = ServoSession::LinkState;
    const LinkState link = conversation.link_state();
    const std::optional<QString> &load_report = settings->report();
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
    // The servo whose values the controls hold is always listed.
    std::optional<ServoSession::HeardServo> held;
    if (const std::uint16_t shown = conversation.values_app_id(); shown != 0) {
        const bool answering
            = conversation.attached_current() && conversation.attached_app_id() == shown;
        held = ServoSession::HeardServo{shown, conversation.values_slot(), !answering};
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
    if (loading && settings->report())
        console_line(*settings->report());
    event->accept();
}

bool servoWindow::ready_to_close()
{
    if (closing_confirmed)
        return true;
    const auto close_now = [this] {
        closing_confirmed = true;
        close();
    };
    if (bus_window && bus_window->writing())
        return bus_window->ready_to_close(this, close_now);
    return settings->ready_to_close(close_now);
}

QString servoWindow::status_text() const
{
    return status_line->text();
}

bool servoWindow::save_settings_to(const QString &path)
{
    return settings->save_to(path);
}

void servoWindow::load_settings_from(const QString &path)
{
    settings->load_from(path);
}

// The session's reports about the servo attached --------------------------

void servoWindow::servo_attached(std::uint16_t app_id, int)
{
    if (silent_servo && *silent_servo != app_id)
        replaced_servo = silent_servo;
    silent_servo.reset();
    settings->update_buttons();
    show_servos_heard();
    show_where_things_stand();
}

void servoWindow::servo_detached(std::uint16_t app_id, int slot, ServoSession::Detach why)
{
    reset_id();
    switch (why) {
    case ServoSession::Detach::Silent:
        silent_servo = app_id;
        show_alert(WindowText::servo_silent(app_id, slot));
        break;
    case ServoSession::Detach::NotOnLink:
        silent_servo = app_id;
        break;
    case ServoSession::Detach::LinkFailed:
    case ServoSession::Detach::Picked:
        break;
    }
}

// A new link: the servo attached before keeps its place, but what the
// window shows of it is not current until it answers there.
void servoWindow::values_stale()
{
    disable_UI();
    settings->update_buttons();
    show_servos_heard();
    show_where_things_stand();
}
