// Settings files on servoWindow's side: "Save settings…" keeps the attached
// servo's settings, as last read back, in a file; "Load settings…" checks a
// file whole, shows what would change and writes the differences one after
// another, each saved and read back.

#include "app/servo_window.h"

#include "app/settings_comparison.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/serial_thread.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>

namespace {

const QString FILE_FILTER = QStringLiteral("Servo settings (*.json);;All files (*)");

QString listed(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + names.last();
}

} // namespace

void servoWindow::update_settings_buttons()
{
    button_save_settings->setEnabled(all_values_read());
    button_load_settings->setEnabled(all_values_read() && !settings_load);
}

void servoWindow::save_settings()
{
    const QString path = QFileDialog::getSaveFileName(this,
        QStringLiteral("Save the servo's settings"),
        QDir::home().filePath(QStringLiteral("servo-%1-settings.json").arg(appID)), FILE_FILTER);
    if (!path.isEmpty())
        save_settings_to(path);
}

bool servoWindow::save_settings_to(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!all_values_read()) {
        show_status(QStringLiteral("Not saved: the servo's values are not all read yet."));
        return false;
    }
    ServoSettings settings;
    settings.app_id = appID;
    settings.slot = attached_phy_slot;
    settings.saved_at = QDateTime::currentDateTimeUtc();
    settings.tool_version = QStringLiteral(SERVO_CONFIG_VERSION);
    settings.values = servo_values;

    // Written whole or not at all: a failed save leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(settings.to_json()) < 0 || !file.commit()) {
        show_status(QStringLiteral("Could not save %1: %2").arg(name, file.errorString()));
        return false;
    }
    show_status(QStringLiteral("Saved the settings of servo ID %1 in slot %2 to %3.")
                    .arg(appID)
                    .arg(attached_phy_slot)
                    .arg(name));
    return true;
}

void servoWindow::load_settings()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Load settings into the servo"), QDir::homePath(), FILE_FILTER);
    if (!path.isEmpty())
        load_settings_from(path);
}

void servoWindow::load_settings_from(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!all_values_read()) {
        show_status(QStringLiteral("Not loaded: the servo's values are not all read yet."));
        return;
    }
    if (settings_load) {
        show_status(
            QStringLiteral("Not loaded: %1 is still being written.").arg(settings_load->file_name));
        return;
    }
    QString error;
    const std::optional<ServoSettings> settings = ServoSettings::load(path, error);
    if (!settings) {
        show_status(QStringLiteral("Not loaded: %1: %2. Nothing was written.").arg(name, error));
        return;
    }
    const QList<std::uint8_t> differing = settings->differing_from(servo_values);
    if (differing.isEmpty()) {
        show_status(QStringLiteral("%1 holds what the servo holds: nothing to write.").arg(name));
        return;
    }
    QList<std::pair<std::uint8_t, int>> writes;
    for (std::uint8_t item : differing)
        writes.append({item, settings->values.value(item)});
    const QString servo = QStringLiteral("ID %1 in slot %2").arg(appID).arg(attached_phy_slot);
    auto *comparison = new SettingsComparison(servo_values, servo, *settings, name, this);
    comparison->setAttribute(Qt::WA_DeleteOnClose);
    // Only the servo the comparison was made against may take the writes.
    const std::uint16_t compared_app_id = appID;
    const int compared_slot = attached_phy_slot;
    connect(comparison, &QDialog::accepted, this, [=] {
        if (appID != compared_app_id || attached_phy_slot != compared_slot || !all_values_read()) {
            show_status(
                QStringLiteral("Not loaded: the servo changed meanwhile. Nothing was written."));
            return;
        }
        start_settings_load(name, writes);
    });
    connect(comparison, &QDialog::rejected, this, [this, name] {
        show_status(QStringLiteral("%1 was not loaded: nothing was written.").arg(name));
    });
    comparison->open();
}

void servoWindow::start_settings_load(
    const QString &file_name, const QList<std::pair<std::uint8_t, int>> &writes)
{
    settings_load = SettingsLoad{file_name, writes, int(writes.size()), std::nullopt, {}, {}};
    update_settings_buttons();
    write_next_loaded_setting();
}

// One setting at a time: the next goes out once the servo has answered the
// read-back of the one before.
void servoWindow::write_next_loaded_setting()
{
    SettingsLoad &load = *settings_load;
    if (load.to_write.isEmpty()) {
        QString outcome = QStringLiteral("%1 of %1 written, ").arg(load.total);
        outcome += load.held_otherwise.isEmpty()
            ? QStringLiteral("all confirmed.")
            : QStringLiteral("but the servo holds %1.").arg(listed(load.held_otherwise));
        show_status(QStringLiteral("Loaded %1: %2").arg(load.file_name, outcome));
        settings_load.reset();
        update_settings_buttons();
        return;
    }
    if (!servo_to_write_to()) {
        const QString why = status_text();
        show_status(take_unfinished_load() + QLatin1Char(' ') + why);
        return;
    }
    const auto [item, value] = load.to_write.takeFirst();
    load.in_flight = item;
    write_setting(item, value);
    show_status(QStringLiteral("Loading %1: writing %2 of %3, %4 = %5…")
                    .arg(load.file_name)
                    .arg(load.total - load.to_write.size())
                    .arg(load.total)
                    .arg(item_label(item), value_text(item, value)));
}

void servoWindow::loaded_setting_read_back(std::uint8_t item, int held)
{
    SettingsLoad &load = *settings_load;
    const int written = written_values.take(item);
    load.in_flight.reset();
    if (held == written)
        load.confirmed << item_label(item);
    else
        load.held_otherwise << QStringLiteral("%1 = %2 instead of %3")
                                   .arg(item_label(item), value_text(item, held),
                                       value_text(item, written));
    write_next_loaded_setting();
}

QString servoWindow::take_unfinished_load()
{
    if (!settings_load)
        return QString();
    const SettingsLoad load = *settings_load;
    settings_load.reset();
    update_settings_buttons();

    QStringList parts;
    if (!load.confirmed.isEmpty())
        parts << QStringLiteral("written and confirmed: %1").arg(listed(load.confirmed));
    if (!load.held_otherwise.isEmpty())
        parts << QStringLiteral("written, but the servo holds %1").arg(listed(load.held_otherwise));
    if (load.in_flight)
        parts << QStringLiteral("written, not confirmed: %1").arg(item_label(*load.in_flight));
    QStringList unwritten;
    for (const auto &write : load.to_write)
        unwritten << item_label(write.first);
    if (!unwritten.isEmpty())
        parts << QStringLiteral("not written: %1").arg(listed(unwritten));
    return QStringLiteral("Loading %1 stopped; %2.")
        .arg(load.file_name, parts.join(QStringLiteral("; ")));
}
