#include "app/control_descriptions.h"

#include "config/settings_table.h"

#include <QCoreApplication>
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
constexpr char CONNECT_NAME[]
    = QT_TRANSLATE_NOOP("ControlDescriptions", "Connect to the chosen port");

// A field sends its number when Return is pressed, or when it is left after an
// edit; a change of a setting is always followed by a save and a read-back.
// The words are in the user's language where they are shown.
const ControlDescription descriptions[] = {
    {"button_connect", CONNECT_NAME,
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Opens the port chosen in the list and looks for a servo on its bus; press again to "
            "reconnect"),
        nullptr},
    {"servoList", QT_TRANSLATE_NOOP("ControlDescriptions", "Servos on the bus"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "The servos heard on the bus since Connect; choose one to read and change its "
            "settings"),
        nullptr},
    {"comList", QT_TRANSLATE_NOOP("ControlDescriptions", "Serial port"),
        QT_TRANSLATE_NOOP("ControlDescriptions", "The serial port wired to the servo's bus"),
        nullptr},
    {"button_left", QT_TRANSLATE_NOOP("ControlDescriptions", "Left: move to the left end"),
        QT_TRANSLATE_NOOP("ControlDescriptions", "Moves the servo to its left end"), nullptr},
    {"button_center", QT_TRANSLATE_NOOP("ControlDescriptions", "Center: move to the center"),
        QT_TRANSLATE_NOOP("ControlDescriptions", "Moves the servo to its center"), nullptr},
    {"button_right", QT_TRANSLATE_NOOP("ControlDescriptions", "Right: move to the right end"),
        QT_TRANSLATE_NOOP("ControlDescriptions", "Moves the servo to its right end"), nullptr},
    {"edit_center", QT_TRANSLATE_NOOP("ControlDescriptions", "Center (not used)"),
        QT_TRANSLATE_NOOP("ControlDescriptions", "Not used"),
        QT_TRANSLATE_NOOP("ControlDescriptions", "Center (not used)")},
    {"button_save_settings",
        QT_TRANSLATE_NOOP(
            "ControlDescriptions", "Save settings: keep the servo's settings in a file"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Writes the attached servo's settings, as last read back, to a file you name; "
            "enabled once all its values are read"),
        nullptr},
    {"button_load_settings",
        QT_TRANSLATE_NOOP(
            "ControlDescriptions", "Load settings: write settings from a file into the servo"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Reads a settings file, shows beside the servo's values what would change, and on "
            "confirmation writes, saves and reads back each setting that differs"),
        nullptr},
    {"button_all_servos",
        QT_TRANSLATE_NOOP("ControlDescriptions", "All servos: every servo on the bus side by side"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Opens a window with a row for every servo heard on the bus: read them all, compare "
            "them with the servo in this window, and give settings to many at once"),
        nullptr},
    {"status_line", QT_TRANSLATE_NOOP("ControlDescriptions", "Status"),
        QT_TRANSLATE_NOOP("ControlDescriptions", "What the tool is doing and what just happened"),
        nullptr},
    // The bus window's controls.
    {"button_read_all", QT_TRANSLATE_NOOP("ControlDescriptions", "Read all servos"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Polls every slot once and reads the nine settings of every servo that answers"),
        nullptr},
    {"button_attach",
        QT_TRANSLATE_NOOP(
            "ControlDescriptions", "Attach: show the chosen servo in the main window"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Reads the servo of the current row into the main window, as choosing it in the "
            "servo list does; double-click or Return on a row does the same"),
        nullptr},
    {"bus_table", QT_TRANSLATE_NOOP("ControlDescriptions", "Servos on the bus, a row each"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Each servo's ID, slot, whether it answers and its nine settings; values that "
            "differ from the servo in the main window are marked, values not current are "
            "greyed"),
        nullptr},
    {"button_copy_to_selected",
        QT_TRANSLATE_NOOP("ControlDescriptions", "Copy settings to the selected servos"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Writes the settings of the servo in the main window to the other servos selected: a "
            "preview first, then only what differs, each saved and read back"),
        nullptr},
    {"button_load_into_selected",
        QT_TRANSLATE_NOOP("ControlDescriptions", "Load a settings file into the selected servos"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "Reads a settings file and writes it to every servo selected: a preview first, then "
            "only what differs, each saved and read back"),
        nullptr},
    {"bus_status", QT_TRANSLATE_NOOP("ControlDescriptions", "Status of the servos on the bus"),
        QT_TRANSLATE_NOOP("ControlDescriptions",
            "What the bus window is doing and what became of the settings written last"),
        nullptr},
};

QString described(const char *text)
{
    return QCoreApplication::translate("ControlDescriptions", text);
}

void describe(QWidget *control, const QString &accessible_name, const QString &tooltip)
{
    control->setAccessibleName(accessible_name);
    control->setAccessibleDescription(tooltip);
    control->setToolTip(tooltip);
}

void describe(QWidget *control, const ControlDescription &description)
{
    describe(control, described(description.accessible_name), described(description.tooltip));
    if (description.placeholder) {
        if (auto *field = qobject_cast<QLineEdit *>(control))
            field->setPlaceholderText(described(description.placeholder));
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
                describe(
                    control, setting_text(setting.accessible_name), setting_text(setting.tooltip));
        for (const SettingChoice &choice : choices_of(setting))
            if (choice.accessible_name)
                if (auto *button = window->findChild<QWidget *>(QLatin1String(choice.control)))
                    describe(
                        button, setting_text(choice.accessible_name), setting_text(choice.tooltip));
    }
    if (const auto *grid = qobject_cast<const QGridLayout *>(window->layout()))
        follow_grid(grid);
}

void show_connect_state(QPushButton *button, const QString &held_port)
{
    const bool holding = !held_port.isEmpty();
    //: the caption of the button that connects, while a port is held
    button->setText(holding ? QCoreApplication::translate("ControlDescriptions", "connected")
                            : QCoreApplication::translate("ControlDescriptions", "Connect"));
    const QString name = holding ? QCoreApplication::translate("ControlDescriptions",
                             "connected to %1; press to connect again to the chosen port")
                                       .arg(held_port)
                                 : described(CONNECT_NAME);
    if (button->accessibleName() != name)
        button->setAccessibleName(name);
}
