#pragma once

#include "app/serial_ports.h"
#include "link/serial_thread.h"
#include "link/tick_counters.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QCloseEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class PortList;
class ServoList;

/// The program's one window: "Connect", the servos heard on the bus, the
/// port list, the fifteen servo controls in a grid, and under the grid a
/// status line that says where things stand.
///
/// The shell (construction, grid, connecting, the link's state, closing)
/// lives in app/servo_window.cpp; what replies do to the controls in
/// config/servo_attachment.cpp; what the controls send in
/// config/control_actions.cpp.
class servoWindow : public QWidget
{
    Q_OBJECT

public:
    /// Where the link stands, as the worker has reported it.
    enum class LinkState {
        NotConnected, ///< "Connect" never pressed
        Opening, ///< a worker was started; the port is being opened
        Settling, ///< the port is open; the line settles before the polling
        Polling, ///< the bus is polled
        OpenFailed, ///< the port could not be opened
        Lost, ///< the port failed while open
    };

    /// Builds the grid with the machine's serial ports and shows the window.
    explicit servoWindow(QWidget *parent = nullptr);
    /// The same, with the port list taken from \a list_ports and the link
    /// workers made by \a make_link (real ones when it is empty).
    explicit servoWindow(
        PortLister list_ports, LinkMaker make_link = {}, QWidget *parent = nullptr);
    ~servoWindow() override;

    /// The current link worker; none until "Connect" is first pressed.
    SerialThread *worker() const { return sth; }

    /// The attached servo's application ID; 0 when none is attached.
    std::uint16_t attached_app_id() const { return appID; }
    /// The slot the attached servo answered on.
    int attached_slot() const { return attached_phy_slot; }

    /// Requests waiting to be sent beyond which a control sends nothing more:
    /// about a second of the bus's time. The read sequence asks one item at a
    /// time and is never held back.
    static constexpr int MAX_WAITING_REQUESTS = 30;

    /// Index in the read sequence of the item whose response is awaited;
    /// READ_SEQUENCE_END when done.
    int read_position() const { return servo_param_fsm; }
    /// A servo is attached and all the values of its read sequence are in.
    bool all_values_read() const;

    LinkState link_state() const { return link; }

    /// What the status line says now.
    QString status_text() const;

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
    /// A parameter field that loses the keyboard focus has finished its edit.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UI();
    void connect_controls();

    // The link's reports, from the current worker only.
    void link_opened();
    void link_polling();
    void link_open_failed(const QString &reason);
    void link_lost(const QString &reason);
    void show_settling();
    bool link_running() const;

    // Replies.
    void servo_response(const QByteArray &frame);
    void attach(std::uint16_t app_id, int slot);
    void pick_servo(std::uint16_t app_id, int slot);
    void slot_timeout(int slot, bool own_count);
    void display_data(const QByteArray &frame);
    void update_ui(const QByteArray &frame);
    void auto_read_servo_params();
    void reset_id();
    void disable_UI();
    void confirm_write(std::uint8_t item, int held);

    // Settings files.
    void save_settings();
    void load_settings();
    void update_settings_buttons();
    void start_settings_load(
        const QString &file_name, const QList<std::pair<std::uint8_t, int>> &writes);
    void write_next_loaded_setting();
    void loaded_setting_read_back(std::uint8_t item, int held);
    /// What became of a load that a lost servo or link interrupted, in a
    /// sentence; empty when none was running. Ends the load.
    QString take_unfinished_load();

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
    void save();

    /// A text field and the handler that sends what it holds.
    struct FieldAction
    {
        QLineEdit *field;
        void (servoWindow::*handler)();
    };
    std::array<FieldAction, 7> field_actions() const;

    void queue(const QByteArray &frame);
    bool servo_to_write_to();
    void move_to(QPushButton *pressed, std::uint8_t position);
    void write_setting(std::uint8_t item, int value);
    void write_field(QLineEdit *field, std::uint8_t item);
    void mark_refused(QLineEdit *field, bool refused);
    void show_motor_direction(bool reverse);

    /// Puts \a text in the status line.
    void show_status(const QString &text);
    /// Says where things stand: the link, the servo, the read sequence.
    void show_where_things_stand();

    PortLister list_ports;
    LinkMaker make_link;
    /// Outlives every worker: each new one carries on with these counts.
    TickCounters tick_counter;
    SerialThread *sth = nullptr;
    /// Counts the workers made, so that a report of an old one is told apart.
    int link_generation = 0;
    LinkState link = LinkState::NotConnected;
    QElapsedTimer settling_since;
    QTimer settling_clock;

    QGridLayout *glayout = nullptr;
    QPushButton *button_connect = nullptr;
    PortList *comList = nullptr;
    ServoList *servoList = nullptr;
    QPushButton *button_left = nullptr;
    QPushButton *button_center = nullptr;
    QPushButton *button_right = nullptr;
    QLineEdit *edit_left = nullptr;
    QLineEdit *edit_center = nullptr;
    QLineEdit *edit_right = nullptr;
    QPushButton *button_120 = nullptr;
    QPushButton *button_90 = nullptr;
    QPushButton *button_180 = nullptr;
    QPushButton *button_motor_dir = nullptr;
    QLineEdit *edit_p1 = nullptr;
    QLineEdit *edit_p2 = nullptr;
    QLineEdit *edit_d1 = nullptr;
    QLineEdit *edit_td = nullptr;
    QLineEdit *edit_gap = nullptr;
    QPushButton *button_save_settings = nullptr;
    QPushButton *button_load_settings = nullptr;
    QLabel *status_line = nullptr;

    std::uint16_t appID = 0;
    int attached_phy_slot = 0;
    /// Whether the attached servo has answered through the current link: one
    /// attached through an earlier connection may not be on this line at all.
    bool attached_heard_on_link = false;
    int servo_param_fsm = 0;
    /// Settings written and saved whose read-back has not come yet: the value written, by item.
    QHash<std::uint8_t, int> written_values;
    /// The attached servo's settings as last read back, by item.
    QMap<std::uint8_t, int> servo_values;

    /// A settings file being written to the servo, one setting after another.
    struct SettingsLoad
    {
        QString file_name;
        QList<std::pair<std::uint8_t, int>> to_write;
        int total = 0;
        std::optional<std::uint8_t> in_flight;
        QStringList confirmed;
        QStringList held_otherwise;
    };
    std::optional<SettingsLoad> settings_load;
};
