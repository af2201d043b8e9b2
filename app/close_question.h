#pragma once

#include "config/servo_session.h"

#include <QMessageBox>

class QPushButton;

/// The question asked when the window is closed while a load is being
/// written: stop it and close, or keep loading. It follows the load while it
/// waits for an answer: its count as each setting is written, and once the
/// load has ended, what became of it and whether to close the window now.
class CloseQuestion : public QMessageBox
{
    Q_OBJECT

public:
    CloseQuestion(const ServoSession::LoadReport &load, QWidget *window);

    /// The load has moved on.
    void follow(const ServoSession::LoadReport &load);
    /// The load has ended: there is nothing left to stop.
    void load_ended(const ServoSession::LoadReport &load);

signals:
    /// The person chose to close the window.
    void close_chosen();

private:
    QPushButton *close_button;
    QPushButton *keep_button;
};
