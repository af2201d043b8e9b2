#pragma once

#include "app/serial_ports.h"
#include "app/window_text.h"
#include "config/servo_session.h"
#include "link/serial_thread.h"

#include <QByteArray>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

class BusTable;
class BusWindow;
class QCloseEvent;
class QGridLayout;
class QPushButton;
class PortList;
class ServoControls;
class ServoList;
class SettingsTransfer;
class StatusLine;

/// The program's main window: "Connect", the servos heard on the bus, the
/// port list, the fifteen servo controls in a grid, and under the grid a
/// status line that says where things stand. "All servos…" opens beside it
/// the bus window (app/bus_window.h), a row per servo on the line.
///
/// What the tool knows about the servos lives in its ServoSession, which
/// owns the link worker too; the window shows it and hands the user's
/// actions to it. The shell (construction, grid, connecting, the status
/// line, closing) lives in app/servo_window.cpp; the servo controls, what
/// they show and what they send, in app/servo_controls.h; settings files in
/// app/settings_transfer.h. The window's reply and control-action members
/// (config/servo_attachment.cpp, config/control_actions.cpp) hand over to
/// those.
class servoWindow : public QWidget
{
    Q_OBJECT

public:
    /// Builds the grid with the machine's serial ports and shows the window.
    explicit servoWindow(QWidget *parent = nullptr);
    /// The same, with the port list taken from \a list_ports and the link
    /// workers made by \a make_link (real ones when it is empty).
    explicit servoWindow(
        PortLister list_ports, LinkMaker make_link = {}, QWidget *parent = nullptr);
    ~servoWindow() override;

    /// The link worker made last, which the session owns; none until
    /// "Connect" is first pressed.
    SerialThread *worker() const { return conversation.worker(); }
    /// The conversation with the servos that the window shows.
    ServoSession &session() { return conversation; }
    const ServoSession &session() const { return conversation; }

    /// The attached servo's application ID; 0 when none is attached.
    std::uint16_t attached_app_id() const { return conversation.attached_app_id(); }

    /// What the status line says now.
    QString status_text() const;
    /// What the status line says before "Connect" is first pressed, in
    /// place of the advice to choose the adapter's port.
    void set_words_before_connect(const QString &words);

    /// Writes the attached servo's settings, as last read back, to \a path.
    /// "Save settings…" asks for the path and calls this.
    bool save_settings_to(const QString &path);
    /// Reads and checks the settings file at \a path and shows beside the
    /// servo's values what would change; on confirmation writes each
    /// differing setting, saves and reads it back, one after another.
    /// "Load settings…" asks for the path and calls this.
    void load_settings_from(const QString &path);

public slots:
    void get_servoes();
    void serial_receive(const QByteArray &frame);
    void servo_timeout();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void UI();
    void connect_session();
    void connect_controls();
    /// Whether the window may close now; asks first when a load, or the bus
    /// window's writing, is under way.
    bool ready_to_close();
    /// "All servos…": the bus window, made on first use.
    void show_bus_window();

    // The session's reports.
    void link_state_changed();
    void servo_attached(std::uint16_t app_id, int slot);
    void servo_detached(std::uint16_t app_id, int slot, ServoSession::Detach why);
    void values_stale();
    void show_servos_heard();

    // Replies.
    void update_ui(std::uint8_t item, int value);
    void reset_id();
    void disable_UI();

    // Control actions.
    void button_left_down();
    void button_center_down();
    void button_right_down();
    void button_120_down();
    void button_90_down();
    void button_180_down();
    void edit_left_text_changed();
    void edit_right_text_changed();
    void edit_p1_text_changed();
    void edit_p2_text_changed();
    void edit_d1_text_changed();
    void edit_td_text_changed();
    void edit_gap_text_changed();
    void button_motor_dir_toggled(bool checked);

    // The status line: a note about what just happened, or where things
    // stand; and a load's report, which stays until the user acts.

    /// Shows \a text until something else happens.
    void show_note(const QString &text);
    /// The same for a sentence about something that went wrong, which is
    /// raised as an alert for assistive technology.
    void show_alert(const QString &text);
    /// Shows where things stand, kept up to date as they change.
    void show_where_things_stand();
    /// The user did something: a load's report has been read.
    void user_acted();
    void refresh_status();

    PortLister list_ports;
    ServoSession conversation;
    QTimer settling_clock;
    /// The servo list is redrawn at most this often, however busy the bus.
    QTimer servo_list_clock;
    bool servo_list_due = false;

    QGridLayout *glayout = nullptr;
    QPushButton *button_connect = nullptr;
    PortList *comList = nullptr;
    ServoList *servoList = nullptr;
    /// The fifteen servo controls.
    ServoControls *controls = nullptr;
    /// "Save settings…" and "Load settings…".
    SettingsTransfer *settings = nullptr;
    QPushButton *button_all_servos = nullptr;
    StatusLine *status_line = nullptr;
    /// Every servo heard, for the bus window; fed from the start, so that
    /// the window shows what was heard before it opened.
    BusTable *bus_table = nullptr;
    QPointer<BusWindow> bus_window;

    std::optional<QString> status_note;
    bool note_is_alert = false;
    /// Other slots answer to the attached servo's ID.
    bool attached_shared = false;
    /// The servo that stopped answering last, until another is shown.
    std::optional<std::uint16_t> silent_servo;
    std::optional<std::uint16_t> replaced_servo;
    bool closing_confirmed = false;
    QString before_connect;
};
