/*
 * A message box that keeps its wording in step with a running load. Each follow() rewrites the
 * count, and load_ended() turns the same box into a plain question about closing. A click on the
 * accept button is passed on as close_chosen().
 */
#include "app/close_question.h"

#include "config/status_text.h"

#include <QPushButton>

CloseQuestion::CloseQuestion(const ServoSession::LoadReport &load, QWidget *window)
    : QMessageBox(QMessageBox::Question, QStringLiteral("Stop loading?"), QString(),
        QMessageBox::NoButton, window)
    , close_button(addButton(QStringLiteral("Stop and close"), QMessageBox::AcceptRole))
    , keep_button(addButton(QStringLiteral("Keep loading"), QMessageBox::RejectRole))
{
    setObjectName(QStringLiteral("close_during_load"));
    // The box is deleted once closed, so a pointer kept to it goes stale then.
    setAttribute(Qt::WA_DeleteOnClose);
    setDefaultButton(close_button);
    connect(close_button, &QPushButton::clicked, this, &CloseQuestion::close_chosen);
    follow(load);
}

void CloseQuestion::follow(const ServoSession::LoadReport &load)
{
    setText(QStringLiteral("Loading %1: %2 of %3 written. Stop and close?")
                .arg(load.file_name)
                .arg(load.done.size())
                .arg(load.total));
}

void CloseQuestion::load_ended(const ServoSession::LoadReport &load)
{
    setWindowTitle(QStringLiteral("Close the window?"));
    setText(QStringLiteral("%1 Close the window?").arg(status_text::load_finished(load)));
    // Only the captions change: the click still emits close_chosen().
    close_button->setText(QStringLiteral("Close"));
    keep_button->setText(QStringLiteral("Keep the window open"));
}
