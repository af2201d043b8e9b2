#pragma once

#include "config/servo_session.h"

#include <QComboBox>
#include <QList>

#include <cstdint>
#include <optional>

class QStandardItemModel;

/// The servos heard on the bus since "Connect", one entry each: "ID 258 ·
/// slot 3". The servo whose values the window holds is always listed and is
/// the entry shown, marked "silent" when it does not answer; so is any other
/// servo whose slot fell silent, greyed and not to be chosen until it
/// answers again. Closed with no servo held, the list says how many it has.
class ServoList : public QComboBox
{
    Q_OBJECT

public:
    explicit ServoList(QWidget *parent = nullptr);

    /// Lists \a heard and \a held, in slot order, and shows \a held's entry.
    /// Redraws only when something changed.
    void show_servos(const QList<ServoSession::HeardServo> &heard,
        const std::optional<ServoSession::HeardServo> &held);

    /// The entries as shown, for tests and the status line.
    QStringList entries() const;
    /// What the closed list says.
    QString shown_text() const;

signals:
    /// The user chose the entry of a servo that is not the one held.
    void picked(std::uint16_t app_id, int slot);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void chosen(int row);

    QStandardItemModel *servos;
    QList<ServoSession::HeardServo> listed;
    int held_row = -1;
};
