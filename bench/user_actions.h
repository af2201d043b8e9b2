#pragma once

#include <QString>

#include <cstdint>

class QLineEdit;
class servoWindow;

/// What the benchmark does in the window, done as a user does it, so that
/// the measured runs and the played protocol (bench/nominal.cpp) act alike.
namespace UserAction {

/// Types \a value into \a field and presses Return there.
void enter_value(QLineEdit *field, int value);

/// Chooses the servo with \a app_id in \a slot in the window's list of
/// servos, as a click on its entry does; false when it is not listed.
bool pick_servo(servoWindow &window, std::uint16_t app_id, int slot);

/// How many servos the window's list shows.
int servos_listed(const servoWindow &window);

/// The status line once \a value written to \a item has been saved and read back.
QString saved_status(std::uint8_t item, int value);

} // namespace UserAction
