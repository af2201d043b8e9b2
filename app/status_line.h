#pragma once

#include <QLabel>

class QAccessibleInterface;

/// The line under the grid that says where things stand. Besides showing the
/// sentence, it hands every change to assistive technology: it is exposed as
/// a status bar whose name and text are the sentence, each new sentence comes
/// as a change of its text and of its name, and a sentence about something
/// that went wrong is also raised as an alert (an alert object inside the
/// line shows itself with the sentence as its name).
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    /// Shows \a sentence; \a alert: it says that something went wrong.
    void say(const QString &sentence, bool alert);

    /// Whether the sentence shown was said as an alert.
    bool alerting() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void raise_alert(const QString &sentence);

    QWidget *alert;
};

/// The accessible interfaces of the status line and of its alert; nullptr for
/// any other object. For QAccessible::installFactory().
QAccessibleInterface *status_line_accessible(const QString &class_name, QObject *object);
