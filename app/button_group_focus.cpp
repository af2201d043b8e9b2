#include "app/button_group_focus.h"

#include "app/accessible_state.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>

#include <utility>

namespace {

/// Room between the buttons and the frame drawn around them, within the
/// grid's spacing.
constexpr int FRAME_MARGIN = 2;

/// Focusable, although Tab passes it by: it takes the focus only from its
/// buttons, and a screen reader is to say so when it does.
class GroupAccessible : public QAccessibleWidget
{
public:
    explicit GroupAccessible(QWidget *group)
        : QAccessibleWidget(group, QAccessible::Grouping)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }
};

QString caption_of(const QPushButton *button)
{
    return button->text().remove(QLatin1Char('&'));
}

} // namespace

ButtonGroupFocus::ButtonGroupFocus(
    const QList<QPushButton *> &group, const QString &name, const QString &marked, QWidget *window)
    : QWidget(window)
    , group(group)
    , name(name)
    , marked(marked)
{
    // Only its buttons give it the focus; Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QPushButton *button : group) {
        button->installEventFilter(this);
        connect(button, &QPushButton::pressed, this, [this, button] { take_focus_from(button); });
    }
    follow_group();
}

void ButtonGroupFocus::take_focus_from(QPushButton *pressed)
{
    if (pressed->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

bool ButtonGroupFocus::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        take_place();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Right after its buttons among the window's children, once the window has
// put them in order, where assistive technology lists it.
void ButtonGroupFocus::take_place()
{
    if (placed || group.isEmpty())
        return;
    placed = true;
    QWidget *last = group.last();
    const QObjectList siblings = parentWidget()->children();
    const int after = int(siblings.indexOf(last)) + 1;
    for (int index = after; index < siblings.size(); ++index)
        if (auto *next = qobject_cast<QWidget *>(siblings.at(index)); next && next != this) {
            stackUnder(next);
            break;
        }
}

// Tab goes on from the group's place in the tab chain, as from its last
// button, and Shift+Tab back into the group. (Qt keeps a widget that Tab
// passes by out of the chain's order.)
bool ButtonGroupFocus::focusNextPrevChild(bool next)
{
    if (group.isEmpty())
        return false;
    QWidget *from = group.last();
    QWidget *candidate = next ? from->nextInFocusChain() : from;
    const int widgets = int(window()->findChildren<QWidget *>().size());
    for (int step = 0; step <= widgets && candidate; ++step) {
        if (candidate != this && candidate->window() == window()
            && (candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled()
            && candidate->isVisible()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    }
    return false;
}

bool ButtonGroupFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange:
        follow_group();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// A repeated Space or Return, or a key held down, acts on nothing here.
void ButtonGroupFocus::keyPressEvent(QKeyEvent *event)
{
    const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
    const bool back = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up;
    if (!forward && !back) {
        event->ignore();
        return;
    }
    QList<QPushButton *> open;
    for (QPushButton *button : group)
        if (button->isEnabled())
            open << button;
    if (!open.isEmpty())
        (forward ? open.first() : open.last())->setFocus(Qt::TabFocusReason);
}

void ButtonGroupFocus::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void ButtonGroupFocus::follow_group()
{
    QRect around;
    for (const QPushButton *button : group)
        around |= button->geometry();
    setGeometry(around.adjusted(-FRAME_MARGIN, -FRAME_MARGIN, FRAME_MARGIN, FRAME_MARGIN));
    // Named once the buttons have settled: a move enables and disables
    // them one after another, and a screen reader would say each step.
    if (!std::exchange(naming_due, true))
        QTimer::singleShot(0, this, [this] {
            naming_due = false;
            name_group();
        });
}

void ButtonGroupFocus::name_group()
{
    const QPushButton *mark = marked_button(group);
    const QString said = mark ? tr("%1. %2: %3.", "a group of buttons, and which of them is marked")
                                    .arg(name, marked, caption_of(mark))
                              : tr("%1.", "a group of buttons").arg(name);
    if (accessibleName() != said)
        setAccessibleName(said);
}

QAccessibleInterface *button_group_focus_accessible(const QString &class_name, QObject *object)
{
    if (class_name == QLatin1String("ButtonGroupFocus"))
        return new GroupAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
