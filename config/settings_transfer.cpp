// Settings files on servoWindow's side: "Save settings…" keeps the attached
// servo's settings, as last read back, in a file; "Load settings…" checks a
// file whole, shows what would change and hands the differences to the
// session, which writes them one after another, each saved and read back.

#include "app/servo_window.h"

#include "app/settings_comparison.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/echoed_text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

namespace {

const QString FILE_FILTER = QStringLiteral("Servo settings (*.json);;All files (*)");

} // namespace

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
    const QString path = QFileDialog::getSaveFileName(this,
        QStringLiteral("Save the servo's settings"),
        QDir::home().filePath(QStringLiteral("servo-%1-settings.json").arg(app_id)), FILE_FILTER);
    if (path.isEmpty())
        return;
    // The file is named after the servo it was asked for; while the dialog
    // was open that servo may have gone and another taken its place.
    if (conversation.attachment() != attachment) {
        show_alert(QStringLiteral("Not saved: servo ID %1 stopped answering or another servo was "
                                  "attached while the file was chosen. Nothing was written.")
                       .arg(app_id));
        return;
    }
    save_settings_to(path);
}

bool servoWindow::save_settings_to(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!all_values_read()) {
        show_alert(QStringLiteral("Not saved: the servo's values are not all read yet."));
        return false;
    }
    const ServoSettings settings = ServoSettings::held_by(conversation);
    // Replaces the file whole or not at all: a failed save leaves an earlier file as it was.
    QString error;
    if (!settings.save(path, error)) {
        show_alert(QStringLiteral("Not saved: %1: %2.").arg(echoed(name), error));
        return false;
    }
    show_note(
        QStringLiteral("Saved the settings of servo ID %1 in slot %2 to %3.")
            .arg(QString::number(settings.app_id), QString::number(settings.slot), echoed(name)));
    return true;
}

void servoWindow::load_settings()
{
    user_acted();
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Load settings into the servo"), QDir::homePath(), FILE_FILTER);
    if (!path.isEmpty())
        load_settings_from(path);
}

void servoWindow::load_settings_from(const QString &path)
{
    user_acted();
    const QString name = QFileInfo(path).fileName();
    if (!all_values_read()) {
        show_alert(QStringLiteral("Not loaded: the servo's values are not all read yet."));
        return;
    }
    if (conversation.load()) {
        show_alert(status_text::refused(conversation, ServoSession::Refusal::Loading));
        return;
    }
    if (refused_beside_bus())
        return;
    QString error;
    const std::optional<ServoSettings> settings = ServoSettings::load(path, error);
    if (!settings) {
        show_alert(
            QStringLiteral("Not loaded: %1: %2. Nothing was written.").arg(echoed(name), error));
        return;
    }
    const QMap<std::uint8_t, int> held = conversation.values();
    const QList<std::uint8_t> differing = settings->differing_from(held);
    if (differing.isEmpty()) {
        show_note(
            QStringLiteral("%1 holds what the servo holds: nothing to write.").arg(echoed(name)));
        return;
    }
    QList<std::pair<std::uint8_t, int>> writes;
    for (std::uint8_t item : differing)
        writes.append({item, settings->values.value(item)});
    const QString servo = QStringLiteral("ID %1 in slot %2")
                              .arg(conversation.attached_app_id())
                              .arg(conversation.attached_slot());
    auto *comparison = new SettingsComparison(held, servo, *settings, name, this);
    comparison->setAttribute(Qt::WA_DeleteOnClose);
    // Only the servo the comparison was made against may take the writes.
    const quint64 compared = conversation.attachment();
    connect(comparison, &QDialog::accepted, this, [=] {
        user_acted();
        if (conversation.attachment() != compared || !all_values_read()) {
            show_alert(
                QStringLiteral("Not loaded: the servo changed meanwhile. Nothing was written."));
            return;
        }
        if (refused_beside_bus())
            return;
        const ServoSession::Refusal refusal = conversation.start_load(name, writes);
        if (refusal != ServoSession::Refusal::None)
            show_alert(status_text::refused(conversation, refusal));
    });
    connect(comparison, &QDialog::rejected, this, [this, name] {
        show_note(QStringLiteral("%1 was not loaded: nothing was written.").arg(echoed(name)));
    });
    comparison->open();
}

void servoWindow::write_finished(const ServoSession::WriteReport &report)
{
    const QString outcome = status_text::write_finished(report);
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
            show_note(status_text::load_finished(load));
        else
            show_alert(status_text::load_finished(load));
        return;
    }
    load_report = status_text::load_finished(load);
    refresh_status();
}
