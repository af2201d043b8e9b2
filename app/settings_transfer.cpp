// Settings files in the main window: "Save settings…" keeps the attached
// servo's settings, as last read back, in a file; "Load settings…" checks a
// file whole, shows what would change and hands the differences to the
// session, which writes them one after another, each saved and read back.

#include "app/settings_transfer.h"

#include "app/close_question.h"
#include "app/settings_comparison.h"
#include "app/window_text.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

#include <algorithm>

namespace {

QPushButton *make_button(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

SettingsTransfer::SettingsTransfer(ServoSession &session, QGridLayout *grid, QWidget *window,
    std::function<bool()> refused_beside_bus)
    : QObject(window)
    , session(session)
    , window(window)
    , refused_beside_bus(std::move(refused_beside_bus))
{
    button_save_settings = make_button(window, "button_save_settings", tr("&Save settings…"));
    button_load_settings = make_button(window, "button_load_settings", tr("&Load settings…"));
    grid->addWidget(button_save_settings, 7, 0);
    grid->addWidget(button_load_settings, 7, 2);
    connect(button_save_settings, &QPushButton::clicked, this, &SettingsTransfer::save_settings);
    connect(button_load_settings, &QPushButton::clicked, this, &SettingsTransfer::load_settings);
    connect(&session, &ServoSession::load_progress, this, &SettingsTransfer::load_progress);
    connect(&session, &ServoSession::load_finished, this, &SettingsTransfer::load_finished);
}

void SettingsTransfer::update_buttons()
{
    button_save_settings->setEnabled(session.all_values_read());
    button_load_settings->setEnabled(session.all_values_read() && !session.load());
}

void SettingsTransfer::save_settings()
{
    emit acted();
    const std::uint16_t app_id = session.attached_app_id();
    const quint64 attachment = session.attachment();
    const QString path = QFileDialog::getSaveFileName(window, tr("Save the servo's settings"),
        QDir::home().filePath(QStringLiteral("servo-%1-settings.json").arg(app_id)),
        WindowText::settings_files());
    if (path.isEmpty())
        return;
    // The file is named after the servo it was asked for; while the dialog
    // was open that servo may have gone and another taken its place.
    if (session.attachment() != attachment) {
        emit alert(WindowText::save_servo_changed(app_id));
        return;
    }
    save_to(path);
}

bool SettingsTransfer::save_to(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!session.all_values_read()) {
        emit alert(WindowText::save_values_unread());
        return false;
    }
    const ServoSettings settings = ServoSettings::held_by(session);
    // Replaces the file whole or not at all: a failed save leaves an earlier file as it was.
    QString error;
    if (!settings.save(path, error)) {
        emit alert(WindowText::save_failed(name, error));
        return false;
    }
    emit note(WindowText::saved(settings.app_id, settings.slot, name));
    return true;
}

void SettingsTransfer::load_settings()
{
    emit acted();
    const QString path = QFileDialog::getOpenFileName(
        window, tr("Load settings into the servo"), QDir::homePath(), WindowText::settings_files());
    if (!path.isEmpty())
        load_from(path);
}

void SettingsTransfer::load_from(const QString &path)
{
    emit acted();
    const QString name = QFileInfo(path).fileName();
    if (!session.all_values_read()) {
        emit alert(WindowText::load_values_unread());
        return;
    }
    if (session.load()) {
        emit alert(WindowText::refused(session, ServoSession::Refusal::Loading));
        return;
    }
    if (refused_beside_bus())
        return;
    QString error;
    const std::optional<ServoSettings> settings = ServoSettings::load(path, error);
    if (!settings) {
        emit alert(WindowText::load_refused(name, error));
        return;
    }
    const QMap<std::uint8_t, int> held = session.values();
    const QList<std::uint8_t> differing = settings->differing_from(held);
    if (differing.isEmpty()) {
        emit note(WindowText::nothing_to_load(name));
        return;
    }
    QList<std::pair<std::uint8_t, int>> writes;
    for (std::uint8_t item : differing)
        writes.append({item, settings->values.value(item)});
    const QString servo
        = WindowText::servo_in_slot(session.attached_app_id(), session.attached_slot());
    auto *comparison = new SettingsComparison(held, servo, *settings, name, window);
    comparison->setAttribute(Qt::WA_DeleteOnClose);
    // Only the servo the comparison was made against may take the writes.
    const quint64 compared = session.attachment();
    connect(comparison, &QDialog::accepted, this, [=] {
        emit acted();
        if (session.attachment() != compared || !session.all_values_read()) {
            emit alert(WindowText::load_servo_changed());
            return;
        }
        if (refused_beside_bus())
            return;
        const ServoSession::Refusal refusal = session.start_load(name, writes);
        if (refusal != ServoSession::Refusal::None)
            emit alert(WindowText::refused(session, refusal));
    });
    connect(comparison, &QDialog::rejected, this,
        [this, name] { emit note(WindowText::load_declined(name)); });
    comparison->open();
}

void SettingsTransfer::load_progress(const ServoSession::LoadReport &load)
{
    // Each setting is said as it is sent, then where the load stands.
    if (load.in_flight)
        emit note(WindowText::writing(load.in_flight->first, load.in_flight->second));
    update_buttons();
    emit note(WindowText::load_progress(load));
    if (close_question)
        close_question->follow(load);
}

// A load that stopped halfway is reported until the user does something
// else, whatever happens meanwhile.
void SettingsTransfer::load_finished(const ServoSession::LoadReport &load)
{
    update_buttons();
    if (load.complete()) {
        const bool all_confirmed = std::all_of(load.done.cbegin(), load.done.cend(),
            [](const auto &write) { return write.outcome == ServoSession::Outcome::Confirmed; });
        if (all_confirmed)
            emit note(WindowText::load_finished(load));
        else
            emit alert(WindowText::load_finished(load));
    } else {
        load_report = WindowText::load_finished(load);
        emit report_changed();
    }
    if (close_question)
        close_question->load_ended(load);
}

bool SettingsTransfer::ready_to_close(const std::function<void()> &close)
{
    const std::optional<ServoSession::LoadReport> load = session.load();
    if (!load)
        return true;
    if (!close_question) {
        close_question = new CloseQuestion(*load, window);
        connect(close_question, &CloseQuestion::close_chosen, this, close);
    }
    close_question->open();
    return false;
}
