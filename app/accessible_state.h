#pragma once

#include <QList>

class QPushButton;
class QString;
class QWidget;

/// Tells assistive technology that \a control holds input that was refused,
/// and why: its accessible name gains ", refused" and its accessible
/// description becomes \a reason. Qt has no accessible state that reaches
/// AT-SPI as an invalid entry, so the mark travels in the name.
void mark_refused_input(QWidget *control, const QString &reason);

/// Takes that mark away: the control's own name and description come back.
void clear_refused_input(QWidget *control);

/// The button of \a group that marks the servo's value: the one disabled
/// while the others are enabled; nullptr when none does.
const QPushButton *marked_button(const QList<QPushButton *> &group);

/// Keeps the accessible descriptions of the buttons of \a group saying which
/// one of them is marked. The window marks the servo's range, and the
/// position commanded last, by disabling that one button while the others of
/// its group are enabled; a person tabbing through never meets a disabled
/// button, so each button's description begins with "<what>: <caption>.",
/// followed by its tooltip. With no button marked, the tooltip alone.
void describe_marked_button(const QList<QPushButton *> &group, const QString &what);
