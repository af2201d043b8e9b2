#pragma once

#include <QLabel>
#include <QTimer>

class QAccessibleInterface;

/// The line under the grid that says where things stand. Besides showing the
/// sentence, it hands every change to assistive technology: it is exposed as
/// a status bar whose name and text are the sentence, each new sentence comes
/// once, as a change of its text and of its name, and a sentence about
/// something that went wrong is also raised as an alert (an alert object
/// inside the line shows itself with the sentence as its name) once it has
/// stood for ALERT_SETTLE_MS: an alert that the next moment contradicts
/// (a servo fell silent, and another took its place) is not raised.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    /// How long a sentence about something that went wrong stands before it
    /// is raised as an alert.
    static constexpr int ALERT_SETTLE_MS = 300;

    explicit StatusLine(QWidget *parent = nullptr);

    /// Shows \a sentence; \a alert: it says that something went wrong.
    void say(const QString &sentence, bool alert);

    /// Whether the sentence shown was said as an alert (raised, or to be
    /// raised once it has stood).
    bool alerting() const;

    /// True while the label takes a new sentence: the reports of its own
    /// text control, which come then, are not passed on.
    bool taking_sentence() const { return taking; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void raise_alert();

    QWidget *alert;
    QTimer alert_due;
    QString due_sentence;
    bool taking = false;
};

/// The accessible interfaces of the status line and of its alert; nullptr for
/// any other object. For QAccessible::installFactory().
QAccessibleInterface *status_line_accessible(const QString &class_name, QObject *object);
