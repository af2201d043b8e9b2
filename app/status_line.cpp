#include "app/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScopedValueRollback>

/// The alert inside the status line (outside the anonymous namespace, so that
/// its class name is its own): no pixels of its own, it lies over the
/// line's text and shows itself, named with the sentence, for each sentence
/// about something that went wrong.
class StatusAlert : public QWidget
{
    Q_OBJECT

public:
    explicit StatusAlert(QWidget *line)
        : QWidget(line)
    {
        setObjectName(QStringLiteral("status_alert"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

namespace {

/// The status line as assistive technology sees it: a status bar whose name
/// and text are the sentence shown.
class StatusLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit StatusLineAccessible(QLabel *line)
        : QAccessibleWidget(line, QAccessible::StatusBar)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt's text control in the label (there to let the mouse select the
        // sentence) reports each new sentence twice as it lays it out, the
        // sentence it replaced as blanks: a report from an object without
        // text is dropped, and the line reports each sentence once itself.
        if (type == QAccessible::TextInterface)
            return line()->taking_sentence() ? nullptr
                                             : static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return sentence();
        return QAccessibleWidget::text(kind);
    }

    QString text(int start, int end) const override
    {
        return sentence().mid(start, end < 0 ? -1 : end - start);
    }

    int characterCount() const override { return int(sentence().size()); }

    // The sentence can be selected with the mouse; there is no cursor.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + int(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int start, int end) override
    {
        label()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }

    // Where each character lies is the label's own affair.
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }

    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = offset < 0 ? 0 : characterCount();
        return QString();
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    const StatusLine *line() const { return static_cast<const StatusLine *>(widget()); }
    QString sentence() const { return label()->text(); }
};

void send(QObject *object, QAccessible::Event kind)
{
    QAccessibleEvent event(object, kind);
    QAccessible::updateAccessibility(&event);
}

} // namespace

StatusLine::StatusLine(QWidget *parent)
    : QLabel(parent)
    , alert(new StatusAlert(this))
{
    alert_due.setSingleShot(true);
    alert_due.setInterval(ALERT_SETTLE_MS);
    connect(&alert_due, &QTimer::timeout, this, &StatusLine::raise_alert);
}

void StatusLine::say(const QString &sentence, bool as_alert)
{
    const QString before = text();
    const bool changed = sentence != before;
    if (changed) {
        {
            // Laid out now rather than when it is next drawn, so that the
            // text control's reports come while they are not passed on.
            const QScopedValueRollback<bool> taking_it(taking, true);
            setText(sentence);
            (void)minimumSizeHint();
        }
        if (!before.isEmpty()) {
            QAccessibleTextRemoveEvent removed(this, 0, before);
            QAccessible::updateAccessibility(&removed);
        }
        if (!sentence.isEmpty()) {
            QAccessibleTextInsertEvent inserted(this, 0, sentence);
            QAccessible::updateAccessibility(&inserted);
        }
        send(this, QAccessible::NameChanged);
    }
    if (!as_alert) {
        alert_due.stop();
        alert->hide();
        return;
    }
    // The same sentence said again, as the line refreshes, is no new alert.
    if (changed || !alerting()) {
        // Hidden first, so that each alert shows itself anew.
        alert->hide();
        due_sentence = sentence;
        alert_due.start();
    }
}

bool StatusLine::alerting() const
{
    return alert_due.isActive() || !alert->isHidden();
}

void StatusLine::raise_alert()
{
    alert->setAccessibleName(due_sentence);
    alert->setGeometry(rect());
    alert->show();
    send(alert, QAccessible::Alert);
}

void StatusLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    alert->setGeometry(rect());
}

QAccessibleInterface *status_line_accessible(const QString &class_name, QObject *object)
{
    if (class_name == QLatin1String("StatusLine"))
        return new StatusLineAccessible(static_cast<QLabel *>(object));
    if (class_name == QLatin1String("StatusAlert"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

#include "status_line.moc"
