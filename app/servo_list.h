#pragma once

#include <QComboBox>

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

    /// Forgets every servo: a new connection starts an empty list.
    void forget_all();
    /// A frame came from \a app_id on \a slot: lists the servo, or marks it
    /// answering again.
    void heard(std::uint16_t app_id, int slot);
    /// The servos on \a slot have stopped answering.
    void slot_silent(int slot);
    /// Shows the attached servo's entry; none when \a app_id is 0.
    void show_attached(std::uint16_t app_id, int slot);

    /// The entries as shown, for tests and the status line.
    QStringList entries() const;

signals:
    /// The user chose the entry of a servo that is not the attached one.
    void picked(std::uint16_t app_id, int slot);

private:
    int find(std::uint16_t app_id, int slot) const;
    void set_silent(int row, bool silent);
    void chosen(int row);

    QStandardItemModel *servos;
    std::uint16_t attached_app_id = 0;
    int attached_slot = -1;
};
