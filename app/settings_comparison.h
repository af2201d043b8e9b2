#pragma once

#include "config/settings_file.h"

#include <QDialog>
#include <QMap>

#include <cstdint>

/// Shows side by side what the attached servo holds and what a settings file
/// holds, one row per setting with the differences marked, and asks whether
/// to write the differences. Opened window-modal; accepted means "write".
class SettingsComparison : public QDialog
{
    Q_OBJECT

public:
    /// \a held: the servo's values by item; \a servo: "ID 258 in slot 3".
    SettingsComparison(const QMap<std::uint8_t, int> &held, const QString &servo,
        const ServoSettings &file, const QString &file_name, QWidget *parent = nullptr);
};
