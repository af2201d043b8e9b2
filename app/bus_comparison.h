#pragma once

#include "config/bus_copy_plan.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

/// Shows, before anything is written, what giving one set of settings to
/// the servos selected would change: a row per servo with the settings that
/// differ, or why it is not written (it holds them already, it is silent,
/// its settings are not all read, or it shares its ID with a slot that is
/// not written). Slots that share an ID and are all written take the same
/// frames: the person confirms that before "Write" can be pressed. Opened
/// window-modal; accepted means "write".
class BusComparison : public QDialog
{
    Q_OBJECT

public:
    /// \a source: what the settings are, as the intro names them
    /// ("The settings of servo ID 258 in slot 3", "arm-joint-2.json").
    BusComparison(const BusCopyPlan &plan, const QString &source, QWidget *parent = nullptr);

    /// What the row of a planned servo says about it.
    static QString planned_text(const BusCopyPlan::Servo &servo);

private:
    QPushButton *write = nullptr;
    QCheckBox *confirm_shared = nullptr;
};
