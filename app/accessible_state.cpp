/*
 * Tells assistive technology about two states that otherwise only show on screen: a field whose
 * input was refused, and the single disabled button of a group. A refused field keeps its own name
 * and description in dynamic properties on itself, so marking and clearing share no other state. A
 * group is watched by an event filter that rewrites its buttons' descriptions whenever one is
 * enabled or disabled.
 */
#include "app/accessible_state.h"

#include "app/window_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QVariant>

namespace {

// Where a marked control keeps its own accessible name and description.
constexpr const char *OWN_NAME = "unrefused_accessible_name";
constexpr const char *OWN_DESCRIPTION = "unrefused_accessible_description";

/// Rewrites the descriptions of a group of buttons whenever one of them is
/// enabled or disabled.
class MarkedButtonDescriber : public QObject
{
public:
    // The first button becomes the parent and so ends this object's life, which is why the group
    // must not be empty.
    MarkedButtonDescriber(const QList<QPushButton *> &group, const QString &what)
        : QObject(group.first())
        , group(group)
        , what(what)
    {
        for (QPushButton *button : group)
            button->installEventFilter(this);
        describe();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event arrives after the state has changed, so describe() already sees the new one.
        if (event->type() == QEvent::EnabledChange)
            describe();
        return QObject::eventFilter(watched, event);
    }

private:
    void describe()
    {
        const QPushButton *mark = marked_button(group);
        const QString lead = mark ? QCoreApplication::translate(
                                 "AccessibleState", "%1: %2.", "the marked button of a group")
                                        .arg(what, mark->text().remove(QLatin1Char('&')))
                                  : QString();
        for (QPushButton *button : group) {
            const QString description
                = lead.isEmpty() ? button->toolTip() : WindowText::then(lead, button->toolTip());
            if (button->accessibleDescription() != description)
                button->setAccessibleDescription(description);
        }
    }

    QList<QPushButton *> group;
    QString what;
};

} // namespace

const QPushButton *marked_button(const QList<QPushButton *> &group)
{
    // Two disabled buttons mean no mark, and so does a group with none enabled, such as one
    // disabled as a whole.
    const QPushButton *off = nullptr;
    int enabled = 0;
    for (const QPushButton *button : group) {
        if (button->isEnabled())
            ++enabled;
        else if (off)
            return nullptr;
        else
            off = button;
    }
    return enabled > 0 ? off : nullptr;
}

void mark_refused_input(QWidget *control, const QString &reason)
{
    // Saved on the first refusal only: a second would store the name that already says refused,
    // and clearing would bring that back.
    if (!control->property(OWN_NAME).isValid()) {
        control->setProperty(OWN_NAME, control->accessibleName());
        control->setProperty(OWN_DESCRIPTION, control->accessibleDescription());
    }
    const QString name = QCoreApplication::translate(
        "AccessibleState", "%1, refused", "a field whose number was not sent")
                             .arg(control->property(OWN_NAME).toString());
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
    if (control->accessibleDescription() != reason)
        control->setAccessibleDescription(reason);
}

void clear_refused_input(QWidget *control)
{
    const QVariant name = control->property(OWN_NAME);
    if (!name.isValid())
        return;
    control->setAccessibleName(name.toString());
    control->setAccessibleDescription(control->property(OWN_DESCRIPTION).toString());
    // An invalid QVariant removes a dynamic property, so the next refusal saves the name and
    // description afresh.
    control->setProperty(OWN_NAME, QVariant());
    control->setProperty(OWN_DESCRIPTION, QVariant());
}

void describe_marked_button(const QList<QPushButton *> &group, const QString &what)
{
    if (!group.isEmpty())
        new MarkedButtonDescriber(group, what);
}
