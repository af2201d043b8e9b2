#pragma once

#include "app/serial_ports.h"
#include "link/tick_counters.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <cstdint>

class QCloseEvent;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class SerialThread;

/// The program's one window: the port list, "Connect" and the fifteen servo
/// controls in a grid without labels.
///
/// The shell (construction, grid, connecting, closing) lives in
/// app/servo_window.cpp; what replies do to the controls in
/// config/servo_attachment.cpp; what the controls send in
/// config/control_actions.cpp.
class servoWindow : public QWidget
{
    Q_OBJECT

public:
    /// Builds the grid with the machine's serial ports and shows the window.
    explicit servoWindow(QWidget *parent = nullptr);
    /// The same, with the port list taken from \a list_ports.
    explicit servoWindow(PortLister list_ports, QWidget *parent = nullptr);
    ~servoWindow() override;

    /// The current link worker; none until "Connect" is first pressed.
    SerialThread *worker() const { return sth; }

    /// The attached servo's application ID; 0 when none is attached.
    std::uint16_t attached_app_id() const { return appID; }

    /// Index in the read sequence of the item whose response is awaited; 9 when done.
    int read_position() const { return servo_param_fsm; }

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

    // Replies.
    void servo_response(const QByteArray &frame);
    void display_data(const QByteArray &frame);
    void update_ui(const QByteArray &frame);
    void auto_read_servo_params();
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
    void save();

    /// A text field and the handler that sends what it holds.
    struct FieldAction
    {
        QLineEdit *field;
        void (servoWindow::*handler)();
    };
    std::array<FieldAction, 7> field_actions() const;

    void queue(const QByteArray &frame);
    void move_to(QPushButton *pressed, std::uint8_t position);
    void write_range(std::uint8_t range);
    void write_field_byte(const QLineEdit *field, std::uint8_t item);
    void write_field_word(const QLineEdit *field, std::uint8_t item);

    PortLister list_ports;
    /// Outlives every worker: each new one carries on with these counts.
    TickCounters tick_counter;
    SerialThread *sth = nullptr;

    QGridLayout *glayout = nullptr;
    QPushButton *button_connect = nullptr;
    QComboBox *comList = nullptr;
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

    std::uint16_t appID = 0;
    int servo_param_fsm = 0;
};
