#include "app/control_descriptions.h"

#include "config/settings_table.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

struct ControlDescription
{
    const char *object_name;
    const char *accessible_name;
    const char *tooltip;
    const char *placeholder; ///< fields only
};

/// "Connect" while no port is held.
constexpr char CONNECT_NAME[] = "Connect to the chosen port";

// A field sends its number when Return is pressed, or when it is left after an
// edit; a change of a setting is always followed by a save and a read-back.
const ControlDescription descriptions[] = {
    {"button_connect", CONNECT_NAME,
        "Opens the port chosen in the list and looks for a servo on its bus; "
        "press again to reconnect",
        nullptr},
    {"servoList", "Servos on the bus",
        "The servos heard on the bus since Connect; choose one to read and change its settings",
        nullptr},
    {"comList", "Serial port", "The serial port wired to the servo's bus", nullptr},
    {"button_left", "Left: move to the left end", "Moves the servo to its left end", nullptr},
    {"button_center", "Center: move to the center", "Moves the servo to its center", nullptr},
    {"button_right", "Right: move to the right end", "Moves the servo to its right end", nullptr},
    {"edit_center", "Center (not used)", "Not used", "Center (not used)"},
    {"button_save_settings", "Save settings: keep the servo's settings in a file",
        "Writes the attached servo's settings, as last read back, to a file you name; enabled "
        "once all its values are read",
        nullptr},
    {"button_load_settings", "Load settings: write settings from a file into the servo",
        "Reads a settings file, shows beside the servo's values what would change, and on "
        "confirmation writes, saves and reads back each setting that differs",
        nullptr},
    {"button_all_servos", "All servos: every servo on the bus side by side",
        "Opens a window with a row for every servo heard on the bus: read them all, compare "
        "them with the servo in this window, and give settings to many at once",
        nullptr},
    {"status_line", "Status", "What the tool is doing and what just happened", nullptr},
    // The bus window's controls.
    {"button_read_all", "Read all servos",
        "Polls every slot once and reads the nine settings of every servo that answers", nullptr},
    {"button_attach", "Attach: show the chosen servo in the main window",
        "Reads the servo of the current row into the main window, as choosing it in the servo "
        "list does; double-click or Return on a row does the same",
        nullptr},
    {"bus_table", "Servos on the bus, a row each",
        "Each servo's ID, slot, whether it answers and its nine settings; values that differ "
        "from the servo in the main window are marked, values not current are greyed",
        nullptr},
    {"button_copy_to_selected", "Copy settings to the selected servos",
        "Writes the settings of the servo in the main window to the other servos selected: a "
        "preview first, then only what differs, each saved and read back",
        nullptr},
    {"button_load_into_selected", "Load a settings file into the selected servos",
        "Reads a settings file and writes it to every servo selected: a preview first, then "
        "only what differs, each saved and read back",
        nullptr},
    {"bus_status", "Status of the servos on the bus",
        "What the bus window is doing and what became of the settings written last", nullptr},
};

void describe(QWidget *control, const char *accessible_name, const char *tooltip)
{
    control->setAccessibleName(QString::fromUtf8(accessible_name));
    control->setAccessibleDescription(QString::fromUtf8(tooltip));
    control->setToolTip(QString::fromUtf8(tooltip));
}

void describe(QWidget *control, const ControlDescription &description)
{
    describe(control, description.accessible_name, description.tooltip);
    if (description.placeholder) {
        if (auto *field = qobject_cast<QLineEdit *>(control))
            field->setPlaceholderText(QString::fromUtf8(description.placeholder));
    }
}

// The grid's own order, so that the tab order stays right if the grid
// changes; assistive tools list a window's children in the order of its
// child list, which raise() puts in the grid's order too.
void follow_grid(const QGridLayout *grid)
{
    QWidget *previous = nullptr;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            QWidget *control = item ? item->widget() : nullptr;
            if (!control || control == previous)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, control);
            control->raise();
            previous = control;
        }
    }
}

} // namespace

void describe_controls(QWidget *window)
{
    for (const ControlDescription &description : descriptions) {
        if (auto *control = window->findChild<QWidget *>(QLatin1String(description.object_name)))
            describe(control, description);
    }
    // The settings' controls, as the table of settings names them.
    for (const Setting &setting : SERVO_SETTINGS) {
        if (setting.control)
            if (auto *control = window->findChild<QWidget *>(QLatin1String(setting.control)))
                describe(control, setting.accessible_name, setting.tooltip);
        for (const SettingChoice &choice : choices_of(setting))
            if (choice.accessible_name)
                if (auto *button = window->findChild<QWidget *>(QLatin1String(choice.control)))
                    describe(button, choice.accessible_name, choice.tooltip);
    }
    if (const auto *grid = qobject_cast<const QGridLayout *>(window->layout()))
        follow_grid(grid);
}

void show_connect_state(QPushButton *button, const QString &held_port)
{
    const bool holding = !held_port.isEmpty();
    button->setText(holding ? QStringLiteral("connected") : QStringLiteral("Connect"));
    const QString name = holding
        ? QStringLiteral("connected to %1; press to connect again to the chosen port")
              .arg(held_port)
        : QString::fromUtf8(CONNECT_NAME);
    if (button->accessibleName() != name)
        button->setAccessibleName(name);
}
