#pragma once

#include "config/servo_session.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class CloseQuestion;
class QGridLayout;
class QPushButton;
class QWidget;

/// The main window's settings files: "Save settings…" keeps the attached
/// servo's settings, as last read back, in a file; "Load settings…" checks a
/// file whole, shows beside the servo's values what would change and hands
/// the differences to the session, which writes them one after another,
/// each saved and read back. What became of a load that stopped halfway is
/// its report, which stays on the status line until the person acts.
///
/// A QObject, not a widget: its two buttons are the window's own, in the
/// window's grid.
class SettingsTransfer : public QObject
{
    Q_OBJECT

public:
    /// Puts the two buttons into \a grid of \a window. \a refused_beside_bus
    /// says whether the attached servo's controls send nothing now, and says
    /// why (ServoControls::refused_beside_bus()).
    SettingsTransfer(ServoSession &session, QGridLayout *grid, QWidget *window,
        std::function<bool()> refused_beside_bus);

    /// Writes the attached servo's settings, as last read back, to \a path.
    bool save_to(const QString &path);
    /// Reads and checks the settings file at \a path and shows beside the
    /// servo's values what would change; on confirmation the session writes
    /// each differing setting.
    void load_from(const QString &path);

    /// The buttons follow the servo: on once all its values are read, and
    /// "Load settings…" off while a load is written.
    void update_buttons();
    /// What became of the last load that stopped halfway, until the person
    /// acts.
    const std::optional<QString> &report() const { return load_report; }
    /// The person did something: the load's report has been read.
    void forget_report() { load_report.reset(); }

    /// Whether the window may close now. While a load is written it asks
    /// first, returns false, and calls \a close once the person chose to.
    bool ready_to_close(const std::function<void()> &close);

signals:
    /// The person used a button.
    void acted();
    /// Something the status line should say until something else happens.
    void note(const QString &text);
    /// The same, for something that went wrong.
    void alert(const QString &text);
    /// The load's report came or went.
    void report_changed();

private:
    void save_settings();
    void load_settings();
    void load_progress(const ServoSession::LoadReport &load);
    void load_finished(const ServoSession::LoadReport &load);

    ServoSession &session;
    QWidget *window;
    std::function<bool()> refused_beside_bus;
    QPushButton *button_save_settings = nullptr;
    QPushButton *button_load_settings = nullptr;
    std::optional<QString> load_report;
    /// Asked while a load is being written; it follows the load.
    QPointer<CloseQuestion> close_question;
};
