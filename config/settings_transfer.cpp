// Settings files on servoWindow's side: "Save settings…" keeps the attached
// servo's settings, as last read back, in a file; "Load settings…" checks a
// file whole, shows what would change and hands the differences to the
// session, which writes them one after another, each saved and read back.

#include "app/servo_window.h"

#include "app/settings_comparison.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

void servoWindow::update_settings_buttons()
{
    button_save_settings->setEnabled(all_values_read());
    button_load_settings->setEnabled(all_values_read() && !conversation.load());
}

void servoWindow::save_settings()
{
    user_acted();
    const std::uint16_t app_id = conversation.attached_app_id();
    const quint64 attachment = conversation.attachment();
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the servo's settings"),
        QDir::home().filePath(QStringLiteral("servo-%1-settings.json").arg(app_id)),
        WindowText::settings_files());
    if (path.isEmpty())
        return;
    // The file is named after the servo it was asked for; while the dialog
    // was open that servo may have gone and another taken its place.
    if (conversation.attachment() != attachment) {
        show_alert(WindowText::save_servo_changed(app_id));
        return;
    }
    save_settings_to(path);
}

bool servoWindow::save_settings_to(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!all_values_read()) {
        show_alert(WindowText::save_values_unread());
        return false;
    }
    const ServoSettings settings = ServoSettings::held_by(conversation);
    // Replaces the file whole or not at all: a failed save leaves an earlier file as it was.
    QString error;
    if (!settings.save(path, error)) {
        show_alert(WindowText::save_failed(name, error));
        return false;
    }
    show_note(WindowText::saved(settings.app_id, settings.slot, name));
    return true;
}

void servoWindow::load_settings()
{
    user_acted();
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Load settings into the servo"), QDir::homePath(), WindowText::settings_files());
    if (!path.isEmpty())
        load_settings_from(path);
}

void servoWindow::load_settings_from(const QString &path)
{
    user_acted();
    const QString name = QFileInfo(path).fileName();
    if (!all_values_read()) {
        show_alert(WindowText::load_values_unread());
        return;
    }
    if (conversation.load()) {
        show_alert(WindowText::refused(conversation, ServoSession::Refusal::Loading));
        return;
    }
    if (refused_beside_bus())
        return;
    QString error;
    const std::optional<ServoSettings> settings = ServoSettings::load(path, error);
    if (!settings) {
        show_alert(WindowText::load_refused(name, error));
        return;
    }
    const QMap<std::uint8_t, int> held = conversation.values();
    const QList<std::uint8_t> differing = settings->differing_from(held);
    if (differing.isEmpty()) {
        show_note(WindowText::nothing_to_load(name));
        return;
    }
    QList<std::pair<std::uint8_t, int>> writes;
    for (std::uint8_t item : differing)
        writes.append({item, settings->values.value(item)});
    const QString servo
        = WindowText::servo_in_slot(conversation.attached_app_id(), conversation.attached_slot());
    auto *comparison = new SettingsComparison(held, servo, *settings, name, this);
    comparison->setAttribute(Qt::WA_DeleteOnClose);
    // Only the servo the comparison was made against may take the writes.
    const quint64 compared = conversation.attachment();
    connect(comparison, &QDialog::accepted, this, [=] {
        user_acted();
        if (conversation.attachment() != compared || !all_values_read()) {
            show_alert(WindowText::load_servo_changed());
            return;
        }
        if (refused_beside_bus())
            return;
        const ServoSession::Refusal refusal = conversation.start_load(name, writes);
        if (refusal != ServoSession::Refusal::None)
            show_alert(WindowText::refused(conversation, refusal));
    });
    connect(comparison, &QDialog::rejected, this,
        [this, name] { show_note(WindowText::load_declined(name)); });
    comparison->open();
}

void servoWindow::write_finished(const ServoSession::WriteReport &report, bool in_load)
{
    if (in_load)
        return;
    const QString outcome = WindowText::write_finished(report);
    if (outcome.isEmpty())
        return;
    if (report.outcome == ServoSession::Outcome::Confirmed)
        show_note(outcome);
    else
        show_alert(outcome);
}

// A load that stopped halfway is reported until the user does something
// else, whatever happens meanwhile.
void servoWindow::load_finished(const ServoSession::LoadReport &load)
{
    update_settings_buttons();
    if (load.complete()) {
        const bool all_confirmed = std::all_of(load.done.cbegin(), load.done.cend(),
            [](const auto &write) { return write.outcome == ServoSession::Outcome::Confirmed; });
        if (all_confirmed)
            show_note(WindowText::load_finished(load));
        else
            show_alert(WindowText::load_finished(load));
        return;
    }
    load_report = WindowText::load_finished(load);
    refresh_status();
}
