#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAccessibleInterface;
class QPushButton;

/// Where the keyboard focus goes when a button of a group acts: to the group
/// itself, so that one press does one thing.
///
/// The range and position buttons mark the servo's range, and the move
/// commanded last, by disabling that one button. A button that disables
/// itself hands the focus on to the next control, where a second Space or a
/// key's repeat acts again: "90 Deg" pressed twice wrote 180 Deg, three
/// Spaces on "Left" moved the servo left, to the center and right. Pressed,
/// a button of the group gives the focus to this widget, which lies around
/// the group and draws the focus frame there: keys do nothing here, the
/// arrows go back into the group and Tab goes on to the control after it.
/// Assistive technology hears it as a grouping named for the group and what
/// it marks ("Travel range buttons. Current range: 90 Deg.").
class ButtonGroupFocus : public QWidget
{
    Q_OBJECT

public:
    /// \a group: the buttons, left to right; \a name: what the group is
    /// ("Travel range buttons"); \a marked: what its disabled button marks
    /// ("Current range"). Connect it before the buttons' own handlers: the
    /// focus has to leave a button before its handler disables it.
    ButtonGroupFocus(const QList<QPushButton *> &group, const QString &name, const QString &marked,
        QWidget *window);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void take_focus_from(QPushButton *pressed);
    void take_place();
    void follow_group();
    void name_group();

    QList<QPushButton *> group;
    QString name;
    QString marked;
    bool placed = false;
    bool naming_due = false;
};

/// The accessible interface of a ButtonGroupFocus; nullptr for any other
/// object. For QAccessible::installFactory().
QAccessibleInterface *button_group_focus_accessible(const QString &class_name, QObject *object);
