#pragma once

#include "config/servo_session.h"

#include <QComboBox>
#include <QList>

#include <cstdint>

class QStandardItemModel;

/// The servos heard on the bus since "Connect", one entry each: "ID 258 ·
/// slot 3". The attached servo's entry is the one shown. An entry whose slot
/// fell silent is greyed, marked "silent" and cannot be chosen until the
/// servo answers again.
class ServoList : public QComboBox
{
    Q_OBJECT

public:
    explicit ServoList(QWidget *parent = nullptr);

    /// Lists \a heard, in slot order, and shows the attached servo's entry
    /// (none when \a app_id is 0). Redraws only when something changed.
    void show_servos(const QList<ServoSession::HeardServo> &heard, std::uint16_t app_id, int slot);

    /// The entries as shown, for tests and the status line.
    QStringList entries() const;

signals:
    /// The user chose the entry of a servo that is not the attached one.
    void picked(std::uint16_t app_id, int slot);

private:
    void chosen(int row);

    QStandardItemModel *servos;
    QList<ServoSession::HeardServo> listed;
    std::uint16_t attached_app_id = 0;
    int attached_slot = -1;
};
