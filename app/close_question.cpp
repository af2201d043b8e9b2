#include "app/close_question.h"

#include "app/window_text.h"

#include <QPushButton>

CloseQuestion::CloseQuestion(const ServoSession::LoadReport &load, QWidget *window)
    : QMessageBox(
        QMessageBox::Question, tr("Stop loading?"), QString(), QMessageBox::NoButton, window)
    , close_button(addButton(tr("Stop and close"), QMessageBox::AcceptRole))
    , keep_button(addButton(tr("Keep loading"), QMessageBox::RejectRole))
{
    setObjectName(QStringLiteral("close_during_load"));
    setAttribute(Qt::WA_DeleteOnClose);
    setDefaultButton(close_button);
    connect(close_button, &QPushButton::clicked, this, &CloseQuestion::close_chosen);
    follow(load);
}

void CloseQuestion::follow(const ServoSession::LoadReport &load)
{
    setText(
        tr("Loading %1: %2 of %3 written. Stop and close?")
            .arg(load.file_name, QString::number(load.done.size()), QString::number(load.total)));
}

void CloseQuestion::load_ended(const ServoSession::LoadReport &load)
{
    setWindowTitle(tr("Close the window?"));
    setText(tr("%1 Close the window?").arg(WindowText::load_finished(load)));
    close_button->setText(tr("Close"));
    keep_button->setText(tr("Keep the window open"));
}
