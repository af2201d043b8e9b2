#include "config/face_words.h"

QString FaceWords::id_clash(std::uint16_t app_id, const QList<int> &slots_shared)
{
    QStringList numbers;
    for (int slot : slots_shared)
        numbers << QString::number(slot);
    const QString id = QString::number(app_id);
    if (numbers.size() == 2)
        return tr("Slots %1 and %2 both answer to ID %3: a write to ID %3 reaches both. Give one "
                  "of them another ID, or take it off the line.")
            .arg(numbers.at(0), numbers.at(1), id);
    return tr("Slots %1 all answer to ID %2: a write to ID %2 reaches all of them. Give one of "
              "them another ID, or take it off the line.")
        .arg(listed(numbers), id);
}

QString FaceWords::listed(const QStringList &names)
{
    if (names.isEmpty())
        return QString();
    QString text = names.last();
    if (names.size() >= 2)
        text = tr("%1 and %2", "the last two of a list").arg(names.at(names.size() - 2), text);
    for (auto index = names.size() - 3; index >= 0; --index)
        text = tr("%1, %2", "an item of a list before the rest").arg(names.at(index), text);
    return text;
}

QString FaceWords::then(const QString &first, const QString &second)
{
    return tr("%1 %2", "one sentence after another").arg(first, second);
}
