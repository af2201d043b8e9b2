#include "app/control_descriptions.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QWidget>

namespace {

struct ControlDescription
{
    const char *object_name;
    const char *accessible_name;
    const char *tooltip;
    const char *placeholder; ///< fields only
};

// A field sends its number when Return is pressed, or when it is left after an
// edit; a change of a setting is always followed by a save and a read-back.
const ControlDescription descriptions[] = {
    {"button_connect", "Connect to the chosen port",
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
    {"edit_left", "Left end offset (-32768 to 32767)",
        "Left end offset, a whole number from -32768 to 32767; "
        "Return writes it to the servo, saves it and reads it back",
        nullptr},
    {"edit_center", "Center (not used)", "Not used", "Center (not used)"},
    {"edit_right", "Right end offset (-32768 to 32767)",
        "Right end offset, a whole number from -32768 to 32767; "
        "Return writes it to the servo, saves it and reads it back",
        nullptr},
    {"button_120", "120 Deg: travel range 120 degrees",
        "Sets the servo's travel range to 120 degrees and saves it; "
        "the disabled range button marks the current range",
        nullptr},
    {"button_90", "90 Deg: travel range 90 degrees",
        "Sets the servo's travel range to 90 degrees and saves it; "
        "the disabled range button marks the current range",
        nullptr},
    {"button_180", "180 Deg: travel range 180 degrees",
        "Sets the servo's travel range to 180 degrees and saves it; "
        "the disabled range button marks the current range",
        nullptr},
    {"button_motor_dir", "Motor mounting direction (checked: reverse)",
        "Switches the motor's mounting direction between normal and reverse and saves it", nullptr},
    {"button_save_settings", "Save settings: keep the servo's settings in a file",
        "Writes the attached servo's settings, as last read back, to a file you name; enabled "
        "once all its values are read",
        nullptr},
    {"button_load_settings", "Load settings: write settings from a file into the servo",
        "Reads a settings file, shows beside the servo's values what would change, and on "
        "confirmation writes, saves and reads back each setting that differs",
        nullptr},
    {"status_line", "Status", "What the tool is doing and what just happened", nullptr},
    {"edit_p1", "P1 gain (0-255)",
        "P1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and "
        "reads it back",
        nullptr},
    {"edit_p2", "P2 gain (0-255)",
        "P2 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and "
        "reads it back",
        nullptr},
    {"edit_d1", "D1 gain (0-255)",
        "D1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and "
        "reads it back",
        nullptr},
    {"edit_td", "TD (0-255)",
        "TD, a whole number from 0 to 255; Return writes it to the servo, saves it and reads "
        "it back",
        nullptr},
    {"edit_gap", "Potentiometer gap (0-255)",
        "Potentiometer gap, a whole number from 0 to 255; "
        "Return writes it to the servo, saves it and reads it back",
        nullptr},
};

void describe(QWidget *control, const ControlDescription &description)
{
    control->setAccessibleName(QString::fromUtf8(description.accessible_name));
    control->setAccessibleDescription(QString::fromUtf8(description.tooltip));
    control->setToolTip(QString::fromUtf8(description.tooltip));
    if (description.placeholder) {
        if (auto *field = qobject_cast<QLineEdit *>(control))
            field->setPlaceholderText(QString::fromUtf8(description.placeholder));
    }
}

// The grid's own order, so that the tab order stays right if the grid changes.
void follow_grid_in_tab_order(const QGridLayout *grid)
{
    QWidget *previous = nullptr;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            QWidget *control = item ? item->widget() : nullptr;
            if (!control)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, control);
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
    if (const auto *grid = qobject_cast<const QGridLayout *>(window->layout()))
        follow_grid_in_tab_order(grid);
}
